// Codabar and Code 11.
#include "LinearTestSupport.h"

#include "encoders/linear/Codabar.h"
#include "encoders/linear/Code11.h"
#include "encoders/linear/LinearMessages.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

using lineartest::Decode;
using lineartest::EncodeValue;
using lineartest::Trimmed;

// hata holds the expected message and is empty when encoding must succeed.
struct CodabarCase {
    const char* value;
    std::string_view hata;
    const char* source;
};

TEST(Codabar, Validity)
{
    const CodabarCase cases[] = {
        {"A1234B", {}, "edge case: valid"},
        {"1234", messages::GecersizDeger, "edge case: last character not A-D"},
        {"1234A", {}, "edge case: drawn without a start character"},
        {"a1234b", messages::GecersizDeger, "lower case is outside the set"},
        {"A12E4B", messages::GecersizDeger, "E"},
        {"", messages::DegerBos, "empty"},
    };
    for (const CodabarCase& c : cases) {
        TBarkodCodabar encoder;
        const auto result = EncodeValue(encoder, c.value);
        // ok is expected exactly when no message is expected, so every row checks both the flag
        // and the text.
        EXPECT_EQ(result.ok, c.hata.empty()) << c.source;
        EXPECT_EQ(result.hata, c.hata) << c.source;
    }
}

TEST(Codabar, CharacterWidthsAndSpaces)
{
    TBarkodCodabar encoder;
    // Digits 9 modules, A-D and : / . + 10, each followed by a one-module gap but the last.
    EXPECT_EQ(EncodeValue(encoder, "A1B").pattern.size(), 10u + 1 + 9 + 1 + 10);
    // '+' is drawn at 10 modules like the A-D start and stop characters, so the total is one
    // module longer than with a digit.
    EXPECT_EQ(EncodeValue(encoder, "A+B").pattern.size(), 10u + 1 + 10 + 1 + 10);
    // A space only widens the gap by one module.
    EXPECT_EQ(EncodeValue(encoder, "A1 2B").pattern, EncodeValue(encoder, "A12B").pattern.insert(10 + 1 + 9, "0"));
}

TEST(Codabar, DecodesAndEqualsZint)
{
    for (const char* value : {"A1234B", "A40156B", "C-$:/.+D", "B987654321A"}) {
        TBarkodCodabar encoder;
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(result.pattern, px, ZXing::BarcodeFormat::Codabar), value) << value << px;
        // Unlike the Code 11 comparison below, zint's modules pass through Trimmed before being
        // compared.
        EXPECT_EQ(result.pattern, Trimmed(lineartest::ZintModules(BARCODE_CODABAR, value))) << value;
    }
}

TEST(Code11, CheckCharacters)
{
    // c is the expected result with weight limit 10 and k with weight limit 9. The k check runs
    // over the value followed by c.
    struct CheckCase {
        const char* value;
        char c;
        char k;
        const char* source;
    };
    const CheckCase cases[] = {
        {"123-45", '5', '2', "edge case; zint's human-readable text 123-4552"},
        {"18", '-', '7', "edge case: C sum 10 gives '-'"},
        {"-", '-', '-', "dash alone: C = 10, K = 10 + 2 x 10 = 30 mod 11 = 8"},
    };
    for (const CheckCase& c : cases) {
        const std::string value = c.value;
        EXPECT_EQ(Code11Check(value, 10), c.c) << c.source;
        // '-' in k also means "not checked", so the dash row's real K of '8' cannot go in the
        // table and is asserted separately below.
        if (c.k != '-') {
            EXPECT_EQ(Code11Check(value + c.c, 9), c.k) << c.source;
        }
    }
    // "--" is "-" followed by its own C character '-', so this asserts the dash row's K of 8,
    // worked in its source text.
    EXPECT_EQ(Code11Check("--", 9), '8');
}

TEST(Code11, Validity)
{
    Tbarkodcode11 encoder;
    EXPECT_EQ(EncodeValue(encoder, "12A").hata, messages::GecersizDeger);
    EXPECT_EQ(EncodeValue(encoder, "").hata, messages::DegerBos);
    EXPECT_TRUE(EncodeValue(encoder, "123-45").ok);
}

TEST(Code11, ModulesEqualZint)
{
    for (const char* value : {"123-45", "18", "0123456789-", "7"}) {
        Tbarkodcode11 encoder;
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        // Code 11 patterns are compared with zint's modules as they are, without trimming.
        EXPECT_EQ(result.pattern, lineartest::ZintModules(BARCODE_CODE11, value)) << value;
    }
}

} // namespace
} // namespace kalvora::encoders
