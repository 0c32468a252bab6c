/*
 * Checks the pack QR encoder from several angles: which mode and version it picks for a given
 * content, which error texts and codes it gives for input it cannot encode, whether zxing-cpp
 * reads its QR and Micro QR symbols back to the content, and whether its module grid matches
 * libzint's bit for bit. Every check calls encodePackQr with a QrParams built by qr() and
 * sometimes gs1(). It then reads the QrSymbol's error, mode, version and modules. The decode and
 * reference steps come from the shared SymbolReaders helpers.
 */
#include "encoders/pack/PackQrEncoder.h"
#include "encoders/pack_support/SymbolReaders.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pack;
using namespace kalvora::testsupport;
using kalvora::encoders::gs1::Fnc1InputType;
using kalvora::encoders::gs1::Fnc1Type;
using L = QrEccLevel;

// Builds encoder parameters whose defaults are automatic mode, version 0, level L, mask 0 and
// full-size QR. The ModeAndVersion cases show that version 0 lets the encoder choose the version.
QrParams qr(QrMode mode = QrMode::QrAutomatic, int version = 0, L level = L::QrEccLevelL, int mask = 0,
            bool micro = false)
{
    QrParams p;
    p.mode = mode;
    p.version = version;
    p.eccLevel = level;
    p.mask = mask;
    p.microQr = micro;
    return p;
}

// One content with the mode and version the encoder is expected to choose for it at level L;
// source names the case in failure output.
struct ModeCase {
    const char* source;
    std::string content;
    QrMode mode;
    int version;
};

class PackQrChooses : public testing::TestWithParam<ModeCase> {};

TEST_P(PackQrChooses, ModeAndVersion)
{
    const ModeCase& c = GetParam();
    const QrSymbol symbol = encodePackQr(c.content, qr());
    ASSERT_FALSE(symbol.error.failed()) << symbol.error.text;
    EXPECT_EQ(symbol.mode, c.mode) << c.source;
    EXPECT_EQ(symbol.version, c.version) << c.source;
    // A QR symbol is 17 + 4 × version modules wide, so version 1 gives 21 and version 40 gives
    // 177.
    EXPECT_EQ(symbol.modules.width(), 17 + 4 * c.version);
}

// The 41/42 digit pair marks the version 1-L numeric limit, and 2953 bytes is the largest byte
// content the encoder still accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackQrChooses,
    testing::Values(ModeCase{"edge case: 12345678 numeric, version 1", "12345678", QrMode::QrNumeric, 1},
                    ModeCase{"edge case: HELLO WORLD alphanumeric", "HELLO WORLD", QrMode::QrAlphanumeric, 1},
                    ModeCase{"edge case: Hello is byte mode", "Hello", QrMode::QrBytes, 1},
                    ModeCase{"version 1-L holds 41 digits", std::string(41, '1'), QrMode::QrNumeric, 1},
                    ModeCase{"42 digits need version 2", std::string(42, '1'), QrMode::QrNumeric, 2},
                    ModeCase{"2953 bytes fill version 40-L", std::string(2953, 'x'), QrMode::QrBytes, 40}));

TEST(PackQr, RefusesWhatItCannotWrite)
{
    // One byte past the 2953 that fill version 40-L.
    EXPECT_EQ(encodePackQr(std::string(2954, 'x'), qr()).error.text, "Max. QR code capacity exceded.");
    // Mask 8 lies outside the masks 0–7 used by the other cases.
    EXPECT_EQ(encodePackQr("123", qr(QrMode::QrAutomatic, 0, L::QrEccLevelL, 8)).error.text, "QR code bad mask value");
    // Version 1 is fixed at level H, so 30 bytes cannot grow into a larger version; the error text
    // names the 9-codeword limit.
    const QrSymbol fixedTooSmall = encodePackQr(std::string(30, 'x'), qr(QrMode::QrBytes, 1, L::QrEccLevelH));
    EXPECT_EQ(fixedTooSmall.error.code, PackErrorCode::erOutOfMaxCapacity);
    EXPECT_EQ(fixedTooSmall.error.text, "Max.codeword capacity ( 9 codewords) overcome.");
    // Positions in the error text count from 1, so 'a' in "12a4" is character 3.
    const QrSymbol notNumeric = encodePackQr("12a4", qr(QrMode::QrNumeric));
    EXPECT_EQ(notNumeric.error.code, PackErrorCode::erCharOutOfSet);
    EXPECT_EQ(notNumeric.error.text, "Geçersiz karakter (3.harf - a)");
    EXPECT_EQ(encodePackQr("AbC", qr(QrMode::QrAlphanumeric)).error.text, "Geçersiz karakter (2.harf - b)");
    // A single byte cannot form the two-byte pair a kanji character needs.
    EXPECT_EQ(encodePackQr("\x81", qr(QrMode::QrKanji)).error.code, PackErrorCode::erCharOutOfSet);
    EXPECT_EQ(encodePackQr("AB", qr(QrMode::QrKanji)).error.text, "Geçersiz karakter (1.harf - A)");
    // Micro QR has no level H, and M1 holds digits only.
    EXPECT_EQ(encodePackQr("1", qr(QrMode::QrAutomatic, 0, L::QrEccLevelH, 0, true)).error.text,
              "Max. QR code capacity exceded.");
    // Version 1 here is Micro QR M1.
    EXPECT_EQ(encodePackQr("A", qr(QrMode::QrAutomatic, 1, L::QrEccLevelL, 0, true)).error.code,
              PackErrorCode::erOutOfMaxCapacity);
    // Micro QR takes M4 for a larger version.
    EXPECT_EQ(encodePackQr("1", qr(QrMode::QrAutomatic, 9, L::QrEccLevelL, 0, true)).version, 4);
}

// One round trip through zxing-cpp; params also decides whether the reader looks for QR or Micro
// QR.
struct DecodeCase {
    const char* name;
    QrParams params;
    std::string content;
    std::string expected; // bytes zxing-cpp reports; empty: the content
};

class PackQrReads : public testing::TestWithParam<DecodeCase> {};

TEST_P(PackQrReads, BackToTheContent)
{
    const DecodeCase& c = GetParam();
    const QrSymbol symbol = encodePackQr(c.content, c.params);
    ASSERT_FALSE(symbol.error.failed()) << symbol.error.text;
    const auto format = c.params.microQr ? ZXing::BarcodeFormat::MicroQRCode : ZXing::BarcodeFormat::QRCode;
    // decodeMatrix draws each module as 4 × 4 pixels with a 4-module quiet zone, tries normal and
    // then pure detection, and returns nothing if neither read works.
    const auto decoded = decodeMatrix(symbol.modules, format);
    ASSERT_TRUE(decoded) << c.name << " version " << symbol.version;
    EXPECT_EQ(decoded->bytes, c.expected.empty() ? c.content : c.expected);
}

// Takes the parameters by value and returns the copy with its FNC1 kind and input style set.
QrParams gs1(QrParams p, Fnc1Type type, Fnc1InputType input)
{
    p.fnc1Type = type;
    p.fnc1InputType = input;
    return p;
}

std::string utf8Text()
{
    return "Kalvora \xc5\x9f\xc4\x9f\xc3\xbc\xc4\xb1 etiket 2026";
}

// In the GS1 cases the parentheses are dropped and a 0x1d separator follows the variable-length
// field after AI 10, so "(10)ABC(17)251231" reads back as "10ABC", 0x1d, "17251231". The
// fixed-length AI 01 needs no separator. In percent input each '%' comes back as 0x1d.
INSTANTIATE_TEST_SUITE_P(
    Qr, PackQrReads,
    testing::Values(
        DecodeCase{"numeric_v1_m0", qr(), "12345678", ""},
        DecodeCase{"alnum_q_m3", qr(QrMode::QrAutomatic, 0, L::QrEccLevelQ, 3), "HELLO WORLD $%*+-./:", ""},
        DecodeCase{"bytes_h_m5", qr(QrMode::QrAutomatic, 0, L::QrEccLevelH, 5), utf8Text(), ""},
        DecodeCase{"forced_bytes_on_digits", qr(QrMode::QrBytes, 0, L::QrEccLevelM, 1), "0123", ""},
        DecodeCase{"version5_fixed", qr(QrMode::QrAutomatic, 5, L::QrEccLevelL, 2), "AB", ""},
        DecodeCase{"version7_version_info", qr(QrMode::QrBytes, 7, L::QrEccLevelM, 4), std::string(100, 'v'), ""},
        DecodeCase{"version22_m6", qr(QrMode::QrAutomatic, 22, L::QrEccLevelQ, 6), std::string(300, 'k'), ""},
        DecodeCase{"version40_m7", qr(QrMode::QrAutomatic, 0, L::QrEccLevelL, 7), std::string(2900, '7'), ""},
        DecodeCase{"gs1_alphanumeric", gs1(qr(), Fnc1Type::fnc1GS1, Fnc1InputType::gs1Classic), "(10)ABC(17)251231",
                   "10ABC\x1d"
                   "17251231"},
        DecodeCase{"gs1_numeric", gs1(qr(), Fnc1Type::fnc1FirstPosition, Fnc1InputType::gs1Classic),
                   "(01)08680364066519", "0108680364066519"},
        DecodeCase{"kanji_iso_example", qr(QrMode::QrKanji), "\x93\x5f\xe4\xaa", ""},
        DecodeCase{"fnc1_second_position", gs1(qr(), Fnc1Type::fnc1SecondPosition, Fnc1InputType::gs1Separators),
                   "a12345", ""}, // the reader puts the application indicator back in front
        DecodeCase{"gs1_bytes", gs1(qr(), Fnc1Type::fnc1GS1, Fnc1InputType::gs1Percent), "10abc%21xyz",
                   "10abc\x1d"
                   "21xyz"}),
    [](const auto& info) { return std::string(info.param.name); });

// Micro QR round trips, with the version left to the encoder (0) except in the forced-byte M4
// case.
INSTANTIATE_TEST_SUITE_P(
    Micro, PackQrReads,
    testing::Values(DecodeCase{"m1_numeric", qr(QrMode::QrAutomatic, 0, L::QrEccLevelL, 0, true), "12345", ""},
                    DecodeCase{"m2_alnum", qr(QrMode::QrAutomatic, 0, L::QrEccLevelM, 4, true), "AB12", ""},
                    DecodeCase{"m3_bytes", qr(QrMode::QrAutomatic, 0, L::QrEccLevelL, 6, true), "kalvo", ""},
                    DecodeCase{"m4_q", qr(QrMode::QrAutomatic, 0, L::QrEccLevelQ, 7, true), "HELLO12", ""},
                    DecodeCase{"m4_bytes", qr(QrMode::QrBytes, 4, L::QrEccLevelL, 1, true), "bytes in m4", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Content and parameters whose symbol is rebuilt by libzint and compared with ours.
struct ZintCase {
    const char* name;
    QrParams params;
    std::string content;
};

class PackQrAgreesWithZint : public testing::TestWithParam<ZintCase> {};

TEST_P(PackQrAgreesWithZint, ModuleForModule)
{
    const ZintCase& c = GetParam();
    const QrSymbol ours = encodePackQr(c.content, c.params);
    ASSERT_FALSE(ours.error.failed()) << ours.error.text;
    // zint is given our own chosen version, so both sides build the same size and only the module
    // content is compared.
    ZintSymbol zint = makeZint(c.params.microQr ? BARCODE_MICROQR : BARCODE_QRCODE);
    zint->option_1 = static_cast<int>(c.params.eccLevel) + 1;
    zint->option_2 = ours.version;
    // The Micro QR masks 4, 6 and 7 map to 1, 2 and 3, and every other value maps to 0. Full-size
    // QR masks pass through unchanged.
    const int mask = c.params.microQr ? (c.params.mask == 4   ? 1
                                         : c.params.mask == 6 ? 2
                                         : c.params.mask == 7 ? 3
                                                              : 0)
                                      : c.params.mask;
    // The chosen mask plus one is placed above bit 8 of option_3, so mask 0 becomes 0x100.
    zint->option_3 = (mask + 1) << 8;
    std::string error;
    const auto reference = zintRows(zint.get(), c.content, &error);
    ASSERT_FALSE(reference.empty()) << error;
    // Each row is a '1'/'0' string on both sides, so one differing module fails the comparison.
    EXPECT_EQ(matrixRows(ours.modules), reference);
}

// Each case pins a version so that zint cannot pick a different size; the case names spell out
// version, level and mask.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackQrAgreesWithZint,
    testing::Values(ZintCase{"numeric_v1_l_m0", qr(QrMode::QrAutomatic, 0, L::QrEccLevelL, 0), "12345678"},
                    ZintCase{"alnum_v2_q_m3", qr(QrMode::QrAutomatic, 2, L::QrEccLevelQ, 3), "HELLO WORLD"},
                    ZintCase{"bytes_v5_h_m6", qr(QrMode::QrAutomatic, 5, L::QrEccLevelH, 6), "lower case bytes"},
                    ZintCase{"bytes_v7_m_m1", qr(QrMode::QrAutomatic, 7, L::QrEccLevelM, 1), std::string(120, 'q')},
                    ZintCase{"numeric_v12_l_m5", qr(QrMode::QrAutomatic, 12, L::QrEccLevelL, 5), std::string(500, '3')},
                    ZintCase{"micro_m1", qr(QrMode::QrAutomatic, 1, L::QrEccLevelL, 1, true), "12345"},
                    ZintCase{"micro_m2_m", qr(QrMode::QrAutomatic, 2, L::QrEccLevelM, 4, true), "AB12"},
                    ZintCase{"micro_m3_l", qr(QrMode::QrAutomatic, 3, L::QrEccLevelL, 6, true), "kalvo"},
                    ZintCase{"micro_m3_m_numeric", qr(QrMode::QrAutomatic, 3, L::QrEccLevelM, 0, true), "1234567890"},
                    ZintCase{"micro_m4_q", qr(QrMode::QrAutomatic, 4, L::QrEccLevelQ, 7, true), "HELLO12"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
