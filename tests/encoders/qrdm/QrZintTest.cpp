/*
 * Builds QR Code symbols for every version from 1 to 40, each of the four levels and each of the
 * three modes, with text that just fills the symbol. Each symbol is checked against zint's matrix
 * and read back with zxing-cpp. The mask is fixed on both sides, so the two matrices can be
 * compared module for module.
 */
#include "encoders/common/ZintReference.h"
#include "encoders/common/ZxingDecode.h"
#include "encoders/qr/TBarkodQrcode.h"
#include "encoders/qrdm/QrTestData.h"

#include <gtest/gtest.h>

using namespace kalvora::encoders;
using namespace kalvora::testing;

namespace {

std::u16string widen(const std::string& s)
{
    // Widens byte by byte, which keeps the text unchanged only because textInMode draws from ASCII
    // sets.
    return std::u16string(s.begin(), s.end());
}

struct QrCase {
    QrMode mode;
    int version;
    QrLevel level;
    int mask;
};

std::string describe(const QrCase& c)
{
    return "mode " + std::to_string(int(c.mode)) + " version " + std::to_string(c.version) + " level "
           + std::to_string(int(c.level)) + " mask " + std::to_string(c.mask);
}

} // namespace

// Every version, level and mode, filled to capacity, with the mask fixed: our matrix equals
// zint's module for module (expected: zint's output) and zxing-cpp reads back the data.
TEST(QrAgainstZint, EveryVersionLevelAndModeMatchesAndDecodes)
{
    for (int version = 1; version <= 40; ++version)
        for (int level = 0; level < 4; ++level)
            for (QrMode mode : {QrMode::Numeric, QrMode::Alphanumeric, QrMode::Byte}) {
                // The mask moves through 0 to 7 with version, level and mode, so the run spreads
                // over all eight masks.
                const QrCase c{mode, version, QrLevel(level), (version * 3 + level + int(mode)) % 8};
                const std::string text = textInMode(mode, longestFitting(mode, version, c.level), version);
                TBarkodQrcode qr;
                qr.setKarakterSet(TKarakterSet::cASCII);
                qr.setData(widen(text));
                qr.SetVersion(version);
                qr.SetLevel(level);
                // Both encoders take the mask counted from 1, hence c.mask + 1 here and in the
                // zint option below.
                qr.SetMask(c.mask + 1);
                ASSERT_TRUE(qr.Generate()) << describe(c);
                // These checks make sure the encoder kept the requested version and used one
                // segment of the mode, so zint is given the same content to encode.
                ASSERT_EQ(qr.chosenVersion(), version) << describe(c);
                ASSERT_EQ(qr.chosenMode(), mode) << describe(c);
                const BitMatrix theirs = zintMatrix({BARCODE_QRCODE, level + 1, version, (c.mask + 1) << 8}, text);
                EXPECT_EQ(qr.symbol().modules, theirs) << describe(c);
                EXPECT_EQ(zxingDecode(qr.symbol().modules, ZXing::BarcodeFormat::QRCode, 4, 2), text) << describe(c);
            }
}
