// TYeniQrcode, BarkodDatamatrix and Dovrin1d on a label.
#include "BlockRender.h"

#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "model/barcode/blocks/Dovrin1d.h"
#include "model/barcode/blocks/TYeniQrcode.h"

#include <gtest/gtest.h>

namespace kalvora::blocktest {
namespace {

// Pixels per millimetre at 300 dpi, about 11.81.
constexpr double PerMm300 = 300 / 25.4;

TEST(MatrixBlockTest, QrSymbolTakesTheSquareOfTheShorterSide)
{
    TestLabel label(50, 35, 300);
    label.add<TYeniQrcode>(5, 5, 40, 25);
    const QImage image = label.render();
    EXPECT_EQ(Decode(image), "https://example.com");
    EXPECT_GT(CountPixels(image, MmRect(5, 5, 25, 25, 300), qRgb(0, 0, 0)), 0);
    // The square ends at 30 mm; the checked strip starts half a millimetre later and covers the
    // remaining 14 mm of the block.
    EXPECT_EQ(CountPixels(image, MmRect(30.5, 5, 14, 25, 300), qRgb(0, 0, 0)), 0)
        << "the rest of a 40 x 25 block stays empty";
}

TEST(MatrixBlockTest, DovrinIsHalfMillimetreModulesWhateverItsWidth)
{
    TestLabel label(70, 30, 300);
    label.add<Dovrin1d>(5, 5, 10, 15);
    const QImage image = label.render();
    EXPECT_EQ(Decode(image), "869012341234");
    int left = image.width(), right = -1;
    // A row at 10 mm, inside the 5 to 20 mm height of the block.
    const int row = int(10 * PerMm300);
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 128) {
            left = std::min(left, x);
            right = x;
        }
    // The span from the first to the last dark pixel on that row, converted back to millimetres.
    EXPECT_NEAR((right + 1 - left) / PerMm300, 50.5, 0.1) << "101 modules of 0.5 mm";
}

} // namespace
} // namespace kalvora::blocktest
