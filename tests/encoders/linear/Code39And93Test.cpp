// Code 39 (standard and full ASCII) and Code 93 (standard and full ASCII).
#include "LinearTestSupport.h"

#include "encoders/linear/Code39.h"
#include "encoders/linear/Code93.h"
#include "encoders/linear/LinearMessages.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

using lineartest::Decode;
using lineartest::ElementsToModules;
using lineartest::EncodeValue;
using lineartest::NarrowWide;

// Shared by the Code 39 and Code 93 suites. extended selects tExtended, and hata is empty when
// encoding must succeed.
struct ValidityCase {
    bool extended;
    std::string value;
    std::string_view hata;
    const char* source;
};

TEST(Code39, CharacterSets)
{
    const ValidityCase cases[] = {
        {false, "CODE-39 $/+%.", {}, "standard set"},
        {false, "abc", messages::GecersizDeger, "edge case: lower case in standard"},
        {true, "abc", {}, "edge case: extended takes lower case"},
        {false, "A*B", messages::GecersizDeger, "star is the start/stop only"},
        {true, "A*B~", {}, "extended star and tilde"},
        {true, "a\tb", messages::GecersizDeger, "extended takes 0x20-0x7E only"},
        {true, "a\x7f", messages::GecersizDeger, "no DEL"},
        {false, "", messages::DegerBos, "empty"},
    };
    for (const ValidityCase& c : cases) {
        TBarkodCode39 encoder;
        encoder.Tipi = c.extended ? TBarkodCode39::Tipler::tExtended : TBarkodCode39::Tipler::tStandart;
        const auto result = EncodeValue(encoder, c.value);
        EXPECT_EQ(result.ok, c.hata.empty()) << c.source;
        EXPECT_EQ(result.hata, c.hata) << c.source;
        // Even for extended values drawn as two-character pairs, and for failures, Kod stays as
        // typed.
        EXPECT_EQ(result.kod, c.value) << "Kod is never rewritten: " << c.source;
    }
}

TEST(Code39, OneCharacterIsFortySevenModulesAtRatioThree)
{
    TBarkodCode39 encoder;
    const auto result = EncodeValue(encoder, "A");
    // The pattern lists elements, not modules: 3 characters (start, A, stop) of 9 elements each,
    // plus 2 gaps between them, gives 29. Each character has 6 narrow and 3 wide elements, so at
    // Ratio 3 that is 6 + 9 = 15 modules, and 3 × 15 + 2 = 47.
    EXPECT_EQ(result.pattern.size(), 3u * 9 + 2);
    EXPECT_EQ(encoder.ModuleCount(result.pattern), 47);
    encoder.Ratio = 2.5; // rounds half to even: wide elements count 2
    // At 2.5 each wide element counts 2, so a character is 6 + 6 = 12 modules, and 3 × 12 + 2 =
    // 38.
    EXPECT_EQ(encoder.ModuleCount(result.pattern), 38);
}

TEST(Code39, ExtendedWritesLowerCaseAsPlusPairs)
{
    TBarkodCode39Ext extended;
    TBarkodCode39 standard;
    // Extended encoding is the standard pattern of a two-character pair: "h" is drawn as "+H" and
    // "!" as "/A".
    EXPECT_EQ(EncodeValue(extended, "h").pattern, EncodeValue(standard, "+H").pattern);
    EXPECT_EQ(EncodeValue(extended, "!").pattern, EncodeValue(standard, "/A").pattern);
}

TEST(Code39, DecodesAtOneTwoThreePixelsPerModule)
{
    const std::pair<bool, const char*> cases[] = {
        {false, "40329574"}, {false, "CODE-39 ."}, {true, "Barkod h!"}, {true, "a*b~{}"}};
    for (const auto& [extended, value] : cases) {
        TBarkodCode39 encoder;
        if (extended)
            encoder.Tipi = TBarkodCode39::Tipler::tExtended;
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        // Code 39 patterns hold elements, so they are expanded to modules with ElementsToModules
        // before decoding. Code 93 patterns below are decoded directly.
        const std::string modules = ElementsToModules(result.pattern, 3);
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(modules, px, ZXing::BarcodeFormat::Code39), value) << value << px;
    }
}

TEST(Code39, NarrowWideSequenceEqualsZint)
{
    // zint draws wide elements 2 modules wide, we 3 (Ratio); the sequences must agree.
    const std::pair<int, const char*> cases[] = {{BARCODE_CODE39, "A"},
                                                 {BARCODE_CODE39, "40329574"},
                                                 {BARCODE_CODE39, "CODE-39 $/+%."},
                                                 {BARCODE_EXCODE39, "abc!~"}};
    for (const auto& [type, value] : cases) {
        TBarkodCode39 encoder;
        if (type == BARCODE_EXCODE39)
            encoder.Tipi = TBarkodCode39::Tipler::tExtended;
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        // NarrowWide reduces both sides to their narrow/wide sequence, so zint's 2-module wide
        // elements and these 3-module ones compare equal.
        EXPECT_EQ(NarrowWide(ElementsToModules(result.pattern, 3)), NarrowWide(lineartest::ZintModules(type, value)))
            << value;
    }
}

TEST(Code93, CharacterSets)
{
    // Standard Code 93 accepts the shift symbols typed as parentheses but refuses '&', '"' and
    // '#'. Extended mode accepts those, yet still refuses control characters such as 0x01.
    const ValidityCase cases[] = {
        {false, "CODE-93 $/+%.", {}, "standard set"},
        {false, "A(B)", {}, "shift symbols ($) and (%) written as parentheses"},
        {false, "A&B", messages::GecersizDeger, "open point: ampersand has no symbol"},
        {false, "A\"B", messages::GecersizDeger, "open point: double quote has no symbol"},
        {false, "a", messages::GecersizDeger, "lower case in standard"},
        {false, "#", messages::GecersizDeger, "(/) is not typed"},
        {true, "a&\"#@", {}, "extended"},
        {true, "a\x01", messages::GecersizDeger, "edge case: control character in extended"},
        {true, "", messages::DegerBos, "empty"},
    };
    for (const ValidityCase& c : cases) {
        TBarkodCode93 encoder;
        encoder.Tipi = c.extended ? TBarkodCode93::Tipler::tExtended : TBarkodCode93::Tipler::tStandart;
        const auto result = EncodeValue(encoder, c.value);
        EXPECT_EQ(result.ok, c.hata.empty()) << c.source;
        EXPECT_EQ(result.hata, c.hata) << c.source;
    }
}

TEST(Code93, PatternShape)
{
    TBarkodCode93 encoder;
    const auto result = EncodeValue(encoder, "AB");
    // start, A, B, C, K, stop, termination bar
    EXPECT_EQ(result.pattern.size(), 6u * 9 + 1);
    EXPECT_TRUE(result.pattern.starts_with(code93::StartStop));
    // The stop symbol uses the same modules as the start, followed by the final "1" of the
    // termination bar.
    EXPECT_TRUE(result.pattern.ends_with(std::string(code93::StartStop) + "1"));
}

TEST(Code93, DecodesAtOneTwoThreePixelsPerModule)
{
    const std::pair<bool, const char*> cases[] = {
        {false, "40329574"}, {false, "CODE-93 $/+%."}, {false, "TEST93"}, {true, "Barkod 93!"}, {true, "a&\"#@~"}};
    for (const auto& [extended, value] : cases) {
        TBarkodCode93 encoder;
        if (extended)
            encoder.Tipi = TBarkodCode93::Tipler::tExtended;
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        // Code 93 patterns are already modules, so they are decoded directly at 1 to 3 pixels per
        // module.
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(result.pattern, px, ZXing::BarcodeFormat::Code93), value) << value << px;
    }
}

TEST(Code93, ModulesEqualZint)
{
    // zint writes '$' '%' '/' '+' with their own symbols, so the full-ASCII rows avoid them.
    const std::pair<bool, const char*> cases[] = {
        {false, "40329574"}, {false, "TEST93"}, {false, "CODE-93 $/+%."}, {true, "abc"}, {true, "Barkod 93!"}};
    for (const auto& [extended, value] : cases) {
        TBarkodCode93 encoder;
        if (extended)
            encoder.Tipi = TBarkodCode93::Tipler::tExtended;
        // The full-ASCII rows avoid '$', '%', '/' and '+', since zint draws those with their own
        // symbols.
        const auto result = EncodeValue(encoder, value);
        ASSERT_TRUE(result.ok) << value;
        EXPECT_EQ(result.pattern, lineartest::ZintModules(BARCODE_CODE93, value)) << value;
    }
}

} // namespace
} // namespace kalvora::encoders
