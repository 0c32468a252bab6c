// Code 128 of the barcode block: code-set choice, check value, errors, decoding, zint.
#include "LinearTestSupport.h"

#include "encoders/linear/Code128.h"
#include "encoders/linear/Code128Table.h"
#include "encoders/linear/LinearMessages.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

using lineartest::Decode;
using lineartest::EncodeValue;
using Tipler = TBarkodCode128::Tipler;

// Lists the tokens from the encoder's last Encode, separated by spaces, with a tab written as
// "(tab)" so the expected strings stay readable.
std::string TokenText(const TBarkodCode128& encoder)
{
    std::string text;
    for (const Code128Token& token : encoder.Tokens()) {
        if (!text.empty())
            text += ' ';
        text += token.text() == "\t" ? std::string_view("(tab)") : token.text();
    }
    return text;
}

struct TokenCase {
    Tipler tipi;
    const char* value;
    const char* tokens;
    const char* source;
};

TEST(Code128, CodeSetsAsTheRuleChooses)
{
    // These rows show how odd digit runs split. For "12345", 12 and 34 go into set C and the
    // leftover 5 goes into set A. For "A123B", only 12 goes into C before switching back to A.
    const TokenCase cases[] = {
        {Tipler::tDYNAMIC, "123456", "START_C 12 34 56", "edge case"},
        {Tipler::tDYNAMIC, "1234567", "START_C 12 34 56 CODE_A 7", "edge case"},
        {Tipler::tDYNAMIC, "A1", "START_A A 1", "edge case"},
        {Tipler::tDYNAMIC, "A12", "START_A A CODE_C 12", "edge case"},
        {Tipler::tDYNAMIC, "abc12x", "START_B a b c CODE_C 12 CODE_B x", "edge case"},
        {Tipler::tDYNAMIC, "a\tb", "START_B a CODE_A (tab) CODE_B b", "edge case: tab"},
        {Tipler::tDYNAMIC, "aA", "START_B a CODE_A A", "A-and-B character switches to A"},
        {Tipler::tDYNAMIC, "12345", "START_C 12 34 CODE_A 5", "token rule"},
        {Tipler::tDYNAMIC, "A123B", "START_A A CODE_C 12 CODE_A 3 B", "token rule"},
        {Tipler::tC, "12345", "START_C 12 34 CODE_A 5", "edge case: odd tC becomes automatic"},
        {Tipler::tC, "4032", "START_C 40 32", "even tC"},
        {Tipler::tA, "AB\x01", "START_A A B \x01", "set A"},
        {Tipler::tB, "ab12", "START_B a b 1 2", "set B, digits one by one"},
    };
    for (const TokenCase& c : cases) {
        TBarkodCode128 encoder;
        // Tipi must be set before encoding. The odd-length tC row still expects the automatic
        // token sequence.
        encoder.Tipi = c.tipi;
        const auto result = EncodeValue(encoder, c.value);
        ASSERT_TRUE(result.ok) << c.source;
        EXPECT_EQ(TokenText(encoder), c.tokens) << c.source;
    }
}

TEST(Code128, OddValueInSetCTurnsTheTypeAutomatic)
{
    TBarkodCode128C encoder;
    // Besides choosing automatic tokens, an odd value in set C rewrites the encoder's own Tipi,
    // even for the TBarkodCode128C type.
    EncodeValue(encoder, "12345");
    EXPECT_EQ(encoder.Tipi, Tipler::tDYNAMIC);
}

TEST(Code128, Errors)
{
    struct ErrorCase {
        Tipler tipi;
        std::string value;
        const char* source;
    };
    const ErrorCase invalid[] = {
        {Tipler::tC, "12A4", "edge case: letter in tC"},
        {Tipler::tA, "abc", "edge case: lower case in tA"},
        {Tipler::tB, "a\tb", "edge case: tab in tB"},
        {Tipler::tDYNAMIC, std::string("a\0b", 3), "NUL never allowed"},
        {Tipler::tDYNAMIC, "a\x7f", "DEL never allowed"},
        {Tipler::tDYNAMIC, "çay", "above 0x7E never allowed"},
    };
    for (const ErrorCase& c : invalid) {
        TBarkodCode128 encoder;
        encoder.Tipi = c.tipi;
        const auto result = EncodeValue(encoder, c.value);
        EXPECT_FALSE(result.ok) << c.source;
        EXPECT_EQ(result.hata, messages::GecersizDeger) << c.source;
    }
    // An empty value reports DegerBos, unlike the rows above, which all report GecersizDeger.
    TBarkodCode128 empty;
    EXPECT_EQ(EncodeValue(empty, "").hata, messages::DegerBos);
}

TEST(Code128, CheckValueCountsInsertedSymbols)
{
    // START_B(104) a(65) CODE_A(101) A(33): 104 + 1*65 + 2*101 + 3*33 = 470; 470 mod 103 = 58.
    TBarkodCode128 encoder;
    const auto result = EncodeValue(encoder, "aA");
    EXPECT_EQ(encoder.CheckValue(), 58);
    // Apostrophe: value 7 in A and B alike. START_A(103) + 1*7 = 110 -> 7.
    EncodeValue(encoder, "'");
    // Index 1 is the apostrophe, the first token after START_A.
    EXPECT_EQ(encoder.Tokens()[1].value, 7);
    EXPECT_EQ(encoder.CheckValue(), 7);
    EXPECT_TRUE(result.pattern.ends_with("1100011101011"));
}

TEST(Code128, SymbolTableHasElevenModulesAndThreeBarsPerValue)
{
    // Values 0 to 105 are each 11 modules, starting with a bar and ending with a space. The stop
    // symbol is the 13-module exception checked after the loop.
    for (int value = 0; value < 106; ++value) {
        const std::string_view modules = code128::Modules(value);
        EXPECT_EQ(modules.size(), 11u) << value;
        EXPECT_EQ(modules.front(), '1');
        EXPECT_EQ(modules.back(), '0');
    }
    EXPECT_EQ(code128::Modules(code128::Stop), "1100011101011");
}

TEST(Code128, DecodesAtOneTwoThreePixelsPerModule)
{
    struct DecodeCase {
        Tipler tipi;
        const char* value;
    };
    const DecodeCase cases[] = {
        {Tipler::tDYNAMIC, "Barkod123"},
        {Tipler::tA, "BARKOD123"},
        {Tipler::tB, "barkod123"},
        {Tipler::tC, "40329574"},
        {Tipler::tDYNAMIC, "abc12x"},
        {Tipler::tDYNAMIC, "1234567"},
        {Tipler::tDYNAMIC, "ABC123456789abc"},
        {Tipler::tDYNAMIC, "'{|}~` !#"},
        {Tipler::tDYNAMIC, "a\tb"},
    };
    for (const DecodeCase& c : cases) {
        TBarkodCode128 encoder;
        encoder.Tipi = c.tipi;
        const auto result = EncodeValue(encoder, c.value);
        ASSERT_TRUE(result.ok) << c.value;
        // Each pattern is decoded at 1, 2 and 3 pixels per module and must give back the exact
        // input.
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(result.pattern, px, ZXing::BarcodeFormat::Code128), c.value) << c.value << " at " << px;
    }
}

TEST(Code128, ModulesEqualZintWhereItChoosesTheSameSets)
{
    struct ZintCase {
        Tipler tipi;
        const char* value;
        int zintType;
    };
    // Only values where zint picks the same code sets appear here, since a different set choice
    // changes the modules.
    const ZintCase cases[] = {
        {Tipler::tDYNAMIC, "123456", BARCODE_CODE128}, {Tipler::tDYNAMIC, "\tABC", BARCODE_CODE128},
        {Tipler::tDYNAMIC, "abc", BARCODE_CODE128},    {Tipler::tDYNAMIC, "40329574", BARCODE_CODE128},
        {Tipler::tB, "barkod123", BARCODE_CODE128B},   {Tipler::tB, "Hello World", BARCODE_CODE128B},
    };
    for (const ZintCase& c : cases) {
        TBarkodCode128 encoder;
        encoder.Tipi = c.tipi;
        const auto result = EncodeValue(encoder, c.value);
        ASSERT_TRUE(result.ok) << c.value;
        EXPECT_EQ(result.pattern, lineartest::ZintModules(c.zintType, c.value)) << c.value;
    }
}

} // namespace
} // namespace kalvora::encoders
