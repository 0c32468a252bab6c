// EAN-13, EAN-8, JAN, UPC-A, UPC-E and the add-ons: input rules, check digits, patterns.
#include "LinearTestSupport.h"

#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/LinearMessages.h"
#include "encoders/linear/Upc.h"
#include "encoders/linear/UpcAddOn.h"

#include <gtest/gtest.h>
#include <zint.h>

namespace kalvora::encoders {
namespace {

using lineartest::Decode;
using lineartest::EncodeValue;
using S = LinearSymbology;
namespace m = messages;

struct RetailCase {
    S symbology;
    const char* value;
    const char* kod;       // Kod after Encode, or nullptr when Encode fails
    std::string_view hata; // the message when it fails
    const char* source;
};

// Check digit example for "869005022052": odd-position digits 8+9+0+0+2+5 = 24, even-position
// digits 6+0+5+2+0+2 = 15 times 3 = 45. The sum is 69, and (10 - 69 mod 10) mod 10 = 1, giving
// "8690050220521". The ğ row must be refused as non-numeric, whether it counts as 12 characters or
// 13 UTF-8 bytes. In the JAN rows, a 14-digit value starting 46 reports DegerUzun, so length is
// judged before the prefix.
const RetailCase Cases[] = {
    {S::EAN13, "869005022052", "8690050220521", {}, "edge case: check digit 1 appended"},
    {S::EAN13, "8690050220529", "8690050220521", {}, "edge case: wrong check digit replaced"},
    {S::EAN13, "86900502205211", nullptr, m::DegerUzun, "14 characters"},
    {S::EAN13, "", nullptr, m::DegerBos, "empty"},
    {S::EAN13, "12345678901", nullptr, m::DegerKisa, "11 characters"},
    {S::EAN13, "86900502205A", nullptr, m::SayisalOlmali, "letter"},
    {S::EAN13, "8690050220ğ5", nullptr, m::SayisalOlmali, "12 characters, 13 bytes"},
    {S::EAN8, "4032957", "40329574", {}, "edge case: check digit 4 appended"},
    {S::EAN8, "403295", nullptr, m::DegerKisa, "6 characters"},
    {S::EAN8, "403295741", nullptr, m::DegerUzun, "9 characters"},
    {S::JAN13, "451234567890", "4512345678906", {}, "prefix 45"},
    {S::JAN13, "4900050220525", "4900050220525", {}, "prefix 49"},
    {S::JAN13, "4690050220521", nullptr, m::JanOnEki, "edge case: 46 even when valid"},
    {S::JAN13, "46900502205211", nullptr, m::DegerUzun, "edge case: length before prefix"},
    {S::JAN13, "49000000000AB", nullptr, m::SayisalOlmali, "prefix before digits"},
    {S::JAN8, "4912345", "49123456", {}, "prefix 49"},
    {S::JAN8, "4612345", nullptr, m::JanOnEki, "prefix 46"},
    {S::UPCA, "04210000526", "042100005264", {}, "check digit appended"},
    {S::UPCA, "0421000052640", nullptr, m::DegerUzun, "13 characters"},
    {S::UPCA, "0421000052", nullptr, m::DegerKisa, "10 characters"},
    {S::UPCE, "042100005264", "04252614", {}, "edge case: rule 1 gives 425261"},
    {S::UPCE, "012300000451", "01234531", {}, "rule 2"},
    {S::UPCE, "012340000053", "01234543", {}, "rule 3"},
    {S::UPCE, "012345000058", "01234558", {}, "rule 4"},
    {S::UPCE, "142100005261", "14252611", {}, "number system 1"},
    {S::UPCE, "042100005269", "04252614", {}, "typed check digit of 12 replaced"},
    {S::UPCE, "04252619", "04252619", {}, "edge case: 8 digits keep a wrong check digit"},
    {S::UPCE, "", nullptr, m::DegerBos, "empty"},
    {S::UPCE, "2425261", nullptr, m::GecersizBaslangic, "starts with 2"},
    {S::UPCE, "042100005", nullptr, m::GecersizUzunlukUpcE, "edge case: 9 digits"},
    {S::UPCE, "0421000052", nullptr, m::GecersizUzunlukUpcE, "edge case: 10 digits"},
    {S::UPCE, "04210000526", nullptr, m::GecersizUzunlukUpcE, "edge case: 11 digits"},
    {S::UPCE, "0421000052640", nullptr, m::GecersizUzunlukUpcE, "edge case: 13 digits"},
    {S::UPCE, "0425261X", nullptr, m::SayisalOlmali, "letter"},
    {S::UPCE, "012345678905", nullptr, m::UpcEDonusmez, "open point: no rule applies"},
    {S::UPC2Digits, "12", "12", {}, "edge case: 12 mod 4 = 0"},
    {S::UPC2Digits, "1", nullptr, m::EkUzunlukGecersiz, "one digit"},
    {S::UPC2Digits, "1a", nullptr, m::SayisalOlmali, "letter"},
    {S::UPC5Digits, "12345", "12345", {}, "five digits"},
    {S::UPC5Digits, "123456", nullptr, m::EkUzunlukGecersiz, "six digits"},
};

TEST(EanUpc, InputRulesAndCheckDigits)
{
    for (const RetailCase& c : Cases) {
        SCOPED_TRACE(std::string(c.value) + " (" + c.source + ")");
        auto encoder = CreateLinearEncoder(c.symbology);
        const auto result = EncodeValue(*encoder, c.value);
        // ok and HataVar must agree with whether the row expects a Kod.
        EXPECT_EQ(result.ok, c.kod != nullptr);
        EXPECT_EQ(encoder->HataVar, c.kod == nullptr);
        if (c.kod) {
            EXPECT_EQ(result.kod, c.kod);
            EXPECT_EQ(result.hata, "");
        } else {
            EXPECT_EQ(result.hata, c.hata);
        }
    }
}

TEST(EanUpc, PatternLengthsAndQuietZones)
{
    struct Shape {
        S symbology;
        const char* value;
        std::size_t length;
        const char* head;
        const char* tail;
    };
    // The lengths follow from 7-module digits and 9-module leading quiet zones. EAN-13 is 95
    // modules plus 9 leading zeros = 104. UPC-A adds 9 trailing zeros too, for 113. EAN-8 is 3 +
    // 28 + 5 + 28 + 3 = 67 with no quiet zone. UPC-E is 9 + 3 + 42 + 6 + 6 = 66. The add-ons are 4
    // + 2 × 7 + 2 = 20 and 4 + 5 × 7 + 4 × 2 = 47.
    const Shape shapes[] = {
        {S::EAN13, "869005022052", 104, "000000000101", "101"},
        {S::EAN8, "4032957", 67, "101", "101"},
        {S::UPCA, "04210000526", 113, "000000000101", "101000000000"},
        {S::UPCE, "04252614", 66, "000000000101", "010101000000"},
        {S::UPC2Digits, "12", 20, "1011", ""},
        {S::UPC5Digits, "12345", 47, "1011", ""},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.value);
        auto encoder = CreateLinearEncoder(s.symbology);
        const auto result = EncodeValue(*encoder, s.value);
        ASSERT_TRUE(result.ok);
        EXPECT_EQ(result.pattern.size(), s.length);
        EXPECT_TRUE(result.pattern.starts_with(s.head));
        EXPECT_TRUE(result.pattern.ends_with(s.tail));
    }
}

TEST(EanUpc, TwoDigitAddOnOfValueDivisibleByFourIsAllL)
{
    TbarkodUPC2Digit addOn;
    const auto result = EncodeValue(addOn, "12");
    // "1011", 1 in L, "01", 2 in L (ISO/IEC 15420 tables).
    EXPECT_EQ(result.pattern, "1011"
                              "0011001"
                              "01"
                              "0010011");
}

TEST(EanUpc, ZeroSuppressionLeavesOutDigitsUnexamined)
{
    // Rule 1 takes p9..p11 and ignores p7, p8: a non-zero there is dropped silently.
    EXPECT_EQ(SuppressZeros("042100105264"), "425261");
    // A value no rule can compress gives nullopt, the case that Encode reports as UpcEDonusmez.
    EXPECT_EQ(SuppressZeros("012345678905"), std::nullopt);
}

struct DecodeCase {
    S symbology;
    const char* value;
    ZXing::BarcodeFormat format;
    const char* text;
};

TEST(EanUpc, EverySymbolDecodesAtOneTwoThreePixelsPerModule)
{
    using F = ZXing::BarcodeFormat;
    // The expected text includes the appended check digit, and UPC-E values decode to their
    // 8-digit form rather than the 12 digits typed.
    const DecodeCase cases[] = {
        {S::EAN13, "869005022052", F::EAN13, "8690050220521"},
        {S::EAN13, "400638133393", F::EAN13, "4006381333931"},
        {S::JAN13, "451234567890", F::EAN13, "4512345678906"},
        {S::EAN8, "4032957", F::EAN8, "40329574"},
        {S::JAN8, "4912345", F::EAN8, "49123456"},
        {S::UPCA, "04210000526", F::UPCA, "042100005264"},
        {S::UPCA, "012345678905", F::UPCA, "012345678905"},
        {S::UPCE, "042100005264", F::UPCE, "04252614"},
        {S::UPCE, "012300000451", F::UPCE, "01234531"},
        {S::UPCE, "012340000053", F::UPCE, "01234543"},
        {S::UPCE, "012345000058", F::UPCE, "01234558"},
        {S::UPCE, "142100005261", F::UPCE, "14252611"},
    };
    for (const DecodeCase& c : cases) {
        auto encoder = CreateLinearEncoder(c.symbology);
        const auto result = EncodeValue(*encoder, c.value);
        ASSERT_TRUE(result.ok) << c.value;
        for (int px = 1; px <= 3; ++px)
            EXPECT_EQ(Decode(result.pattern, px, c.format), c.text) << c.value << " at " << px;
    }
}

TEST(EanUpc, ModulesEqualZintWithoutQuietZones)
{
    struct ZintCase {
        S symbology;
        const char* value;
        int zintType;
        const char* zintData;
    };
    // zint gets the EAN/UPC-A inputs without a check digit and UPC-E in its 7-digit compressed
    // form, so both sides draw the same symbol.
    const ZintCase cases[] = {
        {S::EAN13, "869005022052", BARCODE_EANX, "869005022052"},
        {S::EAN13, "400638133393", BARCODE_EANX, "400638133393"},
        {S::EAN8, "4032957", BARCODE_EANX, "4032957"},
        {S::JAN13, "451234567890", BARCODE_EANX, "451234567890"},
        {S::UPCA, "04210000526", BARCODE_UPCA, "04210000526"},
        {S::UPCE, "042100005264", BARCODE_UPCE, "0425261"},
        {S::UPCE, "012345000058", BARCODE_UPCE, "0123455"},
        {S::UPCE, "142100005261", BARCODE_UPCE, "1425261"},
        {S::UPC2Digits, "12", BARCODE_EANX, "12"},
        {S::UPC2Digits, "47", BARCODE_EANX, "47"},
        {S::UPC5Digits, "12345", BARCODE_EANX, "12345"},
        {S::UPC5Digits, "90000", BARCODE_EANX, "90000"},
    };
    for (const ZintCase& c : cases) {
        auto encoder = CreateLinearEncoder(c.symbology);
        const auto result = EncodeValue(*encoder, c.value);
        ASSERT_TRUE(result.ok) << c.value;
        // Only this side passes through Trimmed, since zint's matrix has no quiet zones.
        EXPECT_EQ(lineartest::Trimmed(result.pattern), lineartest::ZintModules(c.zintType, c.zintData)) << c.value;
    }
}

} // namespace
} // namespace kalvora::encoders
