/*
 * Tests TBarkodQrcode. setData converts text to bytes through the chosen character set, and the
 * setters take a version, level and mask. Generate or DrawSymbol then picks one mode for the whole
 * text, a version no lower than the setting that holds the bytes, and a mask. Results are checked
 * through the chosen mode, version and mask, zxing-cpp decoding, zint's matrix and the squares a
 * recording sink receives. The automatic mask is checked against scores recomputed with the same
 * building steps.
 */
#include "encoders/common/ZintReference.h"
#include "encoders/common/ZxingDecode.h"
#include "encoders/common/QrInterleave.h"
#include "encoders/qr/QrMaskScore.h"
#include "encoders/qr/TBarkodQrcode.h"
#include "encoders/qrdm/QrTestData.h"
#include "encoders/qrdm/RecordingSink.h"

#include <gtest/gtest.h>

using namespace kalvora::encoders;
using namespace kalvora::testing;

namespace {

std::u16string widen(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// Scores of the eight patterns for the encoder's current data, as the encoder compares them.
std::vector<long> allScores(const TBarkodQrcode& qr, QrLevel level)
{
    const int version = qr.chosenVersion();
    const auto codewords = qrInterleave(qrDataCodewords(qr.bytes(), qr.chosenMode(), version, level), version, level);
    std::vector<long> scores;
    for (int mask = 0; mask < 8; ++mask) {
        QrMatrix m = qrFunctionPatterns(version);
        qrPlaceCodewords(m, codewords);
        qrApplyMask(m, mask);
        qrDrawFormat(m, level, mask);
        scores.push_back(qrMaskScore(m));
    }
    return scores;
}

} // namespace

struct ModeCase {
    const char* name;
    const char* text;
    QrMode mode;
};

class TBarkodQrcodeModes : public testing::TestWithParam<ModeCase> {};

TEST_P(TBarkodQrcodeModes, ChoosesOneModeForTheWholeText)
{
    const ModeCase& c = GetParam();
    TBarkodQrcode qr;
    qr.setData(widen(c.text));
    ASSERT_TRUE(qr.Generate()) << c.text;
    EXPECT_EQ(qr.chosenMode(), c.mode) << c.text;
    // These short texts fit version 1 at the default level.
    EXPECT_EQ(qr.chosenVersion(), 1) << c.text;
    EXPECT_EQ(zxingDecode(qr.symbol().modules, ZXing::BarcodeFormat::QRCode), c.text);
}

// Edge cases of the encoder's behaviour.
INSTANTIATE_TEST_SUITE_P(EdgeCases, TBarkodQrcodeModes,
                         testing::Values(ModeCase{"digits", "12345678", QrMode::Numeric},
                                         ModeCase{"capitals_and_space", "HELLO WORLD", QrMode::Alphanumeric},
                                         ModeCase{"small_letters", "hello", QrMode::Byte},
                                         ModeCase{"capitals_and_digits", "A1B2", QrMode::Alphanumeric},
                                         ModeCase{"one_small_word_makes_bytes", "HELLO world", QrMode::Byte},
                                         ModeCase{"colon", "12:30", QrMode::Alphanumeric}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    const char* what;
    std::size_t bytes;
    int level;
    int versionSetting;
    int expectedVersion; // 0: nothing drawn
    const char* source;
};

class TBarkodQrcodeLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(TBarkodQrcodeLimits, VersionSearchAndCapacityLimits)
{
    const LimitCase& c = GetParam();
    TBarkodQrcode qr;
    qr.setData(widen(textInMode(QrMode::Byte, c.bytes)));
    qr.SetLevel(c.level);
    qr.SetVersion(c.versionSetting);
    RecordingSink sink;
    qr.DrawSymbol(sink, 100, 100);
    EXPECT_EQ(qr.chosenVersion(), c.expectedVersion) << c.what << " (" << c.source << ")";
    // Nothing is drawn exactly when no version is chosen.
    EXPECT_EQ(sink.squares.empty(), c.expectedVersion == 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TBarkodQrcodeLimits,
    testing::Values(LimitCase{"setting_5", "version setting 5 with two bytes", 2, 0, 5, 5, "encoder"},
                    LimitCase{"setting_0", "version setting 0 gives version 1", 2, 0, 0, 1, "encoder"},
                    LimitCase{"setting_too_small", "a version setting too small grows: 100 bytes at L need version 5",
                              100, 0, 2, 5, "ISO/IEC 18004 Table 7"},
                    LimitCase{"v40_l_full", "2953 bytes at L fit version 40", 2953, 0, 0, 40, "ISO/IEC 18004 Table 7"},
                    LimitCase{"v40_l_over", "2954 bytes at L draw nothing", 2954, 0, 0, 0, "ISO/IEC 18004 Table 7"},
                    LimitCase{"v40_h_full", "1273 bytes at H fit version 40", 1273, 3, 0, 40, "ISO/IEC 18004 Table 7"},
                    LimitCase{"v40_h_over", "1274 bytes at H draw nothing", 1274, 3, 0, 0, "ISO/IEC 18004 Table 7"},
                    LimitCase{"setting_41", "version setting 41 holds nothing", 2, 0, 41, 0, "encoder"},
                    LimitCase{"level_4", "level setting 4 is refused", 2, 4, 0, 0, "encoder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TBarkodQrcode, SettersKeepTheLowSevenBits)
{
    TBarkodQrcode qr;
    // 0x80 | 3 keeps 3, and 0x80 | 5 keeps 5. A mask setting m draws pattern m − 1, hence pattern
    // 4.
    qr.SetVersion(0x80 | 3);
    qr.SetLevel(0x80 | 2);
    qr.SetMask(0x80 | 5);
    ASSERT_TRUE(qr.Generate());
    EXPECT_EQ(qr.chosenVersion(), 3);
    EXPECT_EQ(qr.chosenMask(), 4);
}

TEST(TBarkodQrcode, MaskSettingOneUsesPatternZero)
{
    TBarkodQrcode qr;
    qr.setData(u"HELLO WORLD");
    qr.SetMask(1);
    ASSERT_TRUE(qr.Generate());
    EXPECT_EQ(qr.chosenMask(), 0);
    EXPECT_EQ(qr.symbol().modules, zintMatrix({BARCODE_QRCODE, 1, 1, 1 << 8}, "HELLO WORLD")); // zint, mask 0
}

// Automatic masking takes the first lowest score, except that pattern 0 gives pattern 1; over
// many texts both branches occur and pattern 0 never appears.
TEST(TBarkodQrcode, AutomaticMaskFollowsTheScoreAndNeverUsesPatternZero)
{
    int zeroWon = 0;
    // Levels cycle from 0 to 3, modes through the first three QrMode values, and lengths from 5 to
    // 64.
    for (int i = 0; i < 300; ++i) {
        const int level = i % 4;
        TBarkodQrcode qr;
        qr.setData(widen(textInMode(QrMode(i % 3), 5 + i % 60, i)));
        qr.SetLevel(level);
        ASSERT_TRUE(qr.Generate());
        const auto scores = allScores(qr, QrLevel(level));
        // min_element returns the first of equal lowest scores, matching the first-lowest rule.
        const int best = int(std::min_element(scores.begin(), scores.end()) - scores.begin());
        zeroWon += best == 0;
        EXPECT_EQ(qr.chosenMask(), best == 0 ? 1 : best) << i;
        EXPECT_TRUE(zxingDecode(qr.symbol().modules, ZXing::BarcodeFormat::QRCode).has_value()) << i;
    }
    // This ensures the substitution of pattern 1 for pattern 0 is exercised at least once.
    EXPECT_GT(zeroWon, 0);
}

TEST(TBarkodQrcode, EmptyTextKeepsTheEarlierBytes)
{
    TBarkodQrcode fresh;
    fresh.setData(u"");
    ASSERT_TRUE(fresh.Generate());
    // A new encoder starts from the text "12", and an empty text leaves it in place.
    EXPECT_EQ(zxingDecode(fresh.symbol().modules, ZXing::BarcodeFormat::QRCode), "12");

    TBarkodQrcode used;
    used.setData(u"ABC");
    used.setData(u"");
    ASSERT_TRUE(used.Generate());
    EXPECT_EQ(zxingDecode(used.symbol().modules, ZXing::BarcodeFormat::QRCode), "ABC");
}

struct CharsetCase {
    const char* name;
    TKarakterSet set;
    std::u16string text;
    std::string bytes;
};

class TBarkodQrcodeCharsets : public testing::TestWithParam<CharsetCase> {};

TEST_P(TBarkodQrcodeCharsets, CharacterSetTurnsTextIntoBytes)
{
    const CharsetCase& c = GetParam();
    TBarkodQrcode qr;
    qr.setKarakterSet(c.set);
    qr.setData(c.text);
    // The conversion happens at setData, before any generation.
    EXPECT_EQ(qr.bytes(), c.bytes) << int(c.set);
    ASSERT_TRUE(qr.Generate());
    // Compares only the decoded length with the byte count, not the text itself.
    EXPECT_EQ(zxingDecode(qr.symbol().modules, ZXing::BarcodeFormat::QRCode).value_or("").size(), c.bytes.size());
}

// Worked bytes: cUTF8 writes Ş as C5 9E. cANSI writes Ş as DE, ğ as F0 and € as 80, and a letter
// it lacks as '?', as cASCII does for Ş. cUNICODE writes UTF-16 low byte first, so 'A' gives 41 00
// and Ş (U+015E) gives 5E 01. A character beyond the BMP arrives as a surrogate pair and leaves as
// one four-byte UTF-8 sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, TBarkodQrcodeCharsets,
    testing::Values(CharsetCase{"utf8", TKarakterSet::cUTF8, u"Şeker ğ",
                                "\xC5\x9E"
                                "eker \xC4\x9F"},
                    CharsetCase{"ansi", TKarakterSet::cANSI, u"Şeker ğ €",
                                "\xDE"
                                "eker \xF0 \x80"},
                    CharsetCase{"ansi_missing", TKarakterSet::cANSI, u"Ā", "?"},
                    CharsetCase{"ascii", TKarakterSet::cASCII, u"Şeker", "?eker"},
                    CharsetCase{"unicode", TKarakterSet::cUNICODE, u"AŞ", std::string("A\0^\x01", 4)},
                    CharsetCase{"utf8_beyond_bmp", TKarakterSet::cUTF8, u"\U0001F600", "\xF0\x9F\x98\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TBarkodQrcode, LaterCharacterSetConvertsTheStoredTextAgain)
{
    TBarkodQrcode qr;
    qr.setData(u"Ş");
    qr.setKarakterSet(TKarakterSet::cANSI);
    EXPECT_EQ(qr.bytes(), "\xDE");
}

TEST(TBarkodQrcode, TextBeyondTheBufferIsRefusedWithoutDrawing)
{
    TBarkodQrcode qr;
    qr.setData(std::u16string(TBarkodQrcode::kMaxBytes + 1, u'7'));
    RecordingSink sink;
    qr.DrawSymbol(sink, 50, 50);
    EXPECT_TRUE(sink.squares.empty());
    qr.setData(u"7");
    // A refused text does not stop a later, shorter one from generating.
    EXPECT_TRUE(qr.Generate());
}

// A block 30 x 20 gets a 20 x 20 symbol at its top-left corner, turned a quarter turn clockwise:
// the standard's row r, column c at x = (N - 1 - r) b, y = c b, finders top-left, top-right and
// bottom-right.
TEST(TBarkodQrcode, DrawsAQuarterTurnIntoTheSmallerSide)
{
    TBarkodQrcode qr;
    qr.setData(u"HELLO WORLD");
    RecordingSink sink;
    qr.DrawSymbol(sink, 30, 20);
    const BitMatrix& m = qr.symbol().modules;
    const int n = m.width();
    // The smaller side, 20, fixes the module size: for version 1, n = 21 and b = 20/21.
    const double b = 20.0 / n;
    double right = 0, bottom = 0;
    for (const Square& s : sink.squares) {
        EXPECT_DOUBLE_EQ(s.side, b);
        right = std::max(right, s.x + s.side);
        bottom = std::max(bottom, s.y + s.side);
    }
    EXPECT_NEAR(right, 20, 1e-9);
    EXPECT_NEAR(bottom, 20, 1e-9);
    const BitMatrix drawn = sink.grid(n, n, b);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            ASSERT_EQ(drawn.get(n - 1 - r, c), m.get(c, r)) << r << "," << c;
    // finder corners of the drawing are dark, the bottom-left corner module is not a finder
    EXPECT_TRUE(drawn.get(0, 0) && drawn.get(n - 1, 0) && drawn.get(n - 1, n - 1));
    // (0, 6) and (6, 0) are edges of the top-left finder, and (7, 7) falls in its light separator.
    EXPECT_TRUE(drawn.get(0, 6) && drawn.get(6, 0) && !drawn.get(7, 7));
    EXPECT_EQ(zxingDecode(drawn, ZXing::BarcodeFormat::QRCode, 4, 3, false), "HELLO WORLD");
}
