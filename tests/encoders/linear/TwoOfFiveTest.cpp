// Standard 2 of 5, Interleaved 2 of 5 and ITF-14.
#include "LinearTestSupport.h"

#include "encoders/linear/LinearMessages.h"
#include "encoders/linear/TwoOfFive.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

using lineartest::Decode;
using lineartest::EncodeValue;
using lineartest::NarrowWide;
using lineartest::Trimmed;

TEST(Standard2of5, PatternAndValidity)
{
    TBarkodStandard2of5 encoder;
    const auto result = EncodeValue(encoder, "0");
    // start, 0 = NNWWN with a one-module space after every bar (wide bars 3 modules), stop
    EXPECT_EQ(result.pattern, "11011010"
                              "10101110111010"
                              "1101011");
    EXPECT_EQ(EncodeValue(encoder, "12345670").pattern.size(), 8u + 8 * 14 + 7);
    EXPECT_EQ(EncodeValue(encoder, "12-3").hata, messages::GecersizDeger);
    EXPECT_EQ(EncodeValue(encoder, "").hata, messages::DegerBos);
}

TEST(Interleaved2of5, Validity)
{
    TbarkodInterleaved2of5 encoder;
    EXPECT_EQ(EncodeValue(encoder, "123").hata, messages::GecersizUzunluk);
    EXPECT_EQ(EncodeValue(encoder, "12A").hata, messages::GecersizDeger); // set before length
    EXPECT_EQ(EncodeValue(encoder, "").hata, messages::DegerBos);
    const auto result = EncodeValue(encoder, "12");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.kod, "12");
    // 1 = WNNNW as bars, 2 = NWNNW as spaces, wide two modules
    EXPECT_EQ(result.pattern, "1010"
                              "11010010101100"
                              "1101");
}

TEST(ITF14, ValidityAndCheckDigit)
{
    struct Case {
        const char* value;
        const char* kod;
        std::string_view hata;
        const char* source;
    };
    const Case cases[] = {
        {"1234567890123", "12345678901231", {}, "edge case: 13 digits get the check digit"},
        {"12345678901239", "12345678901231", {}, "wrong check digit replaced"},
        {"123456789012", nullptr, messages::GecersizUzunluk, "edge case: 12 digits"},
        {"123456789012345", nullptr, messages::GecersizUzunluk, "edge case: 15 digits"},
        {"123456789012A", nullptr, messages::GecersizDeger, "letter"},
        {"", nullptr, messages::DegerBos, "empty"},
    };
    for (const Case& c : cases) {
        TBarkodITF14 encoder;
        const auto result = EncodeValue(encoder, c.value);
        EXPECT_EQ(result.ok, c.kod != nullptr) << c.source;
        EXPECT_EQ(result.hata, c.hata) << c.source;
        if (c.kod) {
            EXPECT_EQ(result.kod, c.kod) << c.source;
            EXPECT_TRUE(result.pattern.starts_with("00000000001010"));
            EXPECT_TRUE(result.pattern.ends_with("11010000000000"));
        }
    }
}

TEST(TwoOfFive, InterleavedDecodesAndMatchesZintNarrowWide)
{
    struct Case {
        bool itf14;
        const char* value;
        const char* text;
    };
    const Case cases[] = {{false, "12345670", "12345670"},
                          {false, "40329574", "40329574"},
                          {false, "0123456789", "0123456789"},
                          {true, "1234567890123", "12345678901231"},
                          {true, "8690050220521", "86900502205210"}};
    for (const Case& c : cases) {
        std::unique_ptr<TAnaBarkod> encoder;
        if (c.itf14)
            encoder = std::make_unique<TBarkodITF14>();
        else
            encoder = std::make_unique<TbarkodInterleaved2of5>();
        const auto result = EncodeValue(*encoder, c.value);
        ASSERT_TRUE(result.ok) << c.value;
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(result.pattern, px, ZXing::BarcodeFormat::ITF), c.text) << c.value << px;
        // zint draws wide elements 3 modules wide, we 2.
        const int type = c.itf14 ? BARCODE_ITF14 : BARCODE_C25INTER;
        EXPECT_EQ(NarrowWide(Trimmed(result.pattern)), NarrowWide(Trimmed(lineartest::ZintModules(type, c.value))))
            << c.value;
    }
}

} // namespace
} // namespace kalvora::encoders
