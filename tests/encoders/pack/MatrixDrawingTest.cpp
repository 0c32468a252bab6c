#include "encoders/pack/MatrixDrawing.h"
#include "encoders/pack/PackQrEncoder.h"

#include <gtest/gtest.h>

namespace {

using namespace kalvora::encoders::pack;
using kalvora::encoders::BitMatrix;

BitMatrix diagonal(int n)
{
    BitMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        m.set(i, i, true);
    return m;
}

TEST(MatrixDrawing, ModuleSideIsTruncatedToAThousandthAndEdgesRounded)
{
    // 3 modules in 10 pixels: s = 3.333, edges 0, 3, 7, 10 (Round(6.666) = 7, Round(9.999) = 10).
    const MatrixDrawing d = layoutMatrix(diagonal(3), 10, 10, true);
    EXPECT_DOUBLE_EQ(d.moduleSize, 3.333);
    const std::vector<PixelRect> expected{{0, 0, 3, 3}, {3, 3, 7, 7}, {7, 7, 10, 10}};
    EXPECT_EQ(d.dark, expected);
    EXPECT_TRUE(d.light.empty());
}

TEST(MatrixDrawing, LightModulesArePaintedOnlyWithoutTransparency)
{
    const MatrixDrawing d = layoutMatrix(diagonal(2), 4, 4, false);
    const std::vector<PixelRect> light{{2, 0, 4, 2}, {0, 2, 2, 4}};
    EXPECT_EQ(d.light, light);
}

TEST(MatrixDrawing, SymbolKeepsItsShapeAtTheTopLeft)
{
    // Part edge case: a 40 x 20 mm block at 203 dpi is 320 x 160 dots; a QR Code in it is 160 x 160.
    const QrSymbol qr = encodePackQr("Kalvora", QrParams{});
    ASSERT_EQ(qr.modules.width(), 21);
    const MatrixDrawing d = layoutMatrix(qr.modules, 320, 160, true);
    int right = 0, bottom = 0, left = 1000, top = 1000;
    for (const PixelRect& r : d.dark) {
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
        left = std::min(left, r.left);
        top = std::min(top, r.top);
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(right, 160);
    EXPECT_EQ(bottom, 160);
}

} // namespace
