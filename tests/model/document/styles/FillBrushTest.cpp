/*
 * Checks the brushes FillStyle::MakeBrush builds by filling a box on a white canvas through a
 * scaled painter and probing single pixels. style gives every case red as Color and blue as
 * GradientColor, and paintFill scales the painter before asking for the brush, so the brush sees
 * the same device mapping as the fill. Gradient probes accept up to 12 per channel from an
 * endpoint colour. Texture probes compare exact ARGB values, using a 2x2 PNG painted so that one
 * picture pixel spans 4 device pixels.
 */
#include "RenderHelpers.h"

#include "model/document/FillStyle.h"
#include "model/document/TextureBrush.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using test::channelDistance;
using test::render;

constexpr Argb red = 0xFFFF0000, blue = 0xFF0000FF;

// Fills the box (in painter units, scaled by `scale` pixels per unit) with the style's brush.
QImage paintFill(const FillStyle& fill, const QRectF& box, qreal scale, int size = 64)
{
    return render(size, size, [&](QPainter& painter) {
        painter.scale(scale, scale);
        // deviceTransform is read after scale(), so it already holds the factor: with scale 4 a
        // 16-unit box reaches 64 device pixels and fills the whole default canvas.
        painter.fillRect(box, fill.MakeBrush(box, painter.deviceTransform()));
    });
}

FillStyle style(FillStyleType type)
{
    FillStyle fill;
    fill.Style = type;
    fill.Color = red;
    fill.GradientColor = blue;
    return fill;
}

TEST(FillBrush, PathGradientPaintsExactlyLikeSolid)
{
    // The test expects a path-gradient fill to render pixel for pixel like a solid fill of the
    // same half-transparent colour, so GradientColor must play no part in it.
    FillStyle solid = style(FillStyleType::FillSolid), path = style(FillStyleType::FillPathGradient);
    solid.Color = path.Color = 0x80336699;
    // At scale 5 this box covers device x 5..50 and y 10..45, leaving white margins that must also
    // match.
    const QRectF box(1, 2, 9, 7);
    EXPECT_EQ(paintFill(solid, box, 5), paintFill(path, box, 5));
}

TEST(FillBrush, NoneLeavesTheCanvasUntouched)
{
    // A FillNone brush over a 60x60 device-pixel area must leave every pixel of the canvas white.
    const QImage image = paintFill(style(FillStyleType::FillNone), QRectF(0, 0, 10, 10), 6);
    EXPECT_EQ(image, test::whiteCanvas(64, 64));
}

struct GradientCase {
    double angle;
    // Angles turn clockwise because device y runs downward, so 90 degrees goes from top to bottom.
    QPoint fromPixel; // where the first colour lies
    QPoint toPixel;   // where the second colour lies
    const char* source;
};

TEST(FillBrush, LinearGradientRunsFromColorToGradientColorAtTheAngle)
{
    // Each box is 16 units at scale 4, so it fills the 64-pixel canvas and probes at 0 and 63 lie
    // on its opposite edges.
    const GradientCase cases[] = {
        {0, {0, 20}, {63, 20}, "0 degrees: left to right"},
        {90, {20, 0}, {20, 63}, "90 degrees: top to bottom (y down, clockwise)"},
        {180, {63, 20}, {0, 20}, "180 degrees: right to left"},
        {45, {0, 0}, {63, 63}, "45 degrees on a square box: corner to corner"},
        {135, {63, 0}, {0, 63}, "135 degrees: top right to bottom left"},
    };
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(c.source);
        FillStyle fill = style(FillStyleType::FillLinearGradient);
        fill.GradientAngle = c.angle;
        const QImage image = paintFill(fill, QRectF(0, 0, 16, 16), 4);
        EXPECT_LE(channelDistance(image.pixel(c.fromPixel), red), 12);
        EXPECT_LE(channelDistance(image.pixel(c.toPixel), blue), 12);
    }
}

TEST(FillBrush, LinearGradientAngleIsNotStretchedWithTheBox)
{
    // On a box twice as wide as high a 45 degree gradient keeps its colour along true
    // 45 degree lines (a stretched one would follow the box's diagonal).
    FillStyle fill = style(FillStyleType::FillLinearGradient);
    fill.GradientAngle = 45;
    const QImage image = paintFill(fill, QRectF(0, 0, 32, 16), 2);
    // The two probes are 20 pixels left and 20 pixels down of each other, on a true 45 degree
    // line, so their colours must match within 2. A gradient following the 64x32 box diagonal
    // would give them different colours.
    EXPECT_LE(channelDistance(image.pixel(40, 4), image.pixel(20, 24)), 2);
    EXPECT_LE(channelDistance(image.pixel(0, 0), red), 12);
    EXPECT_LE(channelDistance(image.pixel(63, 31), blue), 12);
}

// Picture::fromFileImage takes encoded file bytes, so the test picture is first written into an
// in-memory PNG.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A 2x2 picture at 96 dpi: red, green / blue, black.
Picture quarters()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0xFF00FF00);
    image.setPixel(0, 1, 0xFF0000FF);
    image.setPixel(1, 1, 0xFF000000);
    // 3780 dots per metre is 3780 * 0.0254 = 96.01 dpi.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    return Picture::fromFileImage(pngOf(image));
}

// Paints the texture so that one picture pixel (25.4 / 96 units) covers 4 device pixels.
QImage paintTexture(WrapMode wrap)
{
    FillStyle fill = style(FillStyleType::FillTexture);
    fill.setTexture(quarters());
    fill.TextureWrap = wrap;
    // About 15.12 device pixels per unit: one picture pixel of 25.4 / 96 = 0.2646 units then spans
    // 4 device pixels, and the 32/scale box fills the 32-pixel canvas.
    const qreal scale = 4 * 96 / 25.4;
    return paintFill(fill, QRectF(0, 0, 32 / scale, 32 / scale), scale, 32);
}

TEST(FillBrush, TextureCoversItsPhysicalSize)
{
    const QImage image = paintTexture(WrapMode::WrapModeTile);
    // The picture is 2 * 25.4 / 96 units wide: 8 device pixels here, then it repeats.
    EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(6, 1), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(1, 6), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(6, 6), 0xFF000000u);
    // x 9 is 1 pixel into the second tile, so it shows that tile's red quarter. At (14, 9), x 14
    // lies in the second tile's green column and y 9 in its top row.
    EXPECT_EQ(image.pixel(9, 1), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(14, 9), 0xFF00FF00u);
}

TEST(FillBrush, TextureWrapModes)
{
    struct Case {
        WrapMode wrap;
        QPoint probe;
        QRgb expected;
        const char* source;
    };
    // Each probe sits 1 pixel into a neighbouring tile. With FlipX the tile to the right starts
    // with its green column. With Clamp the picture is drawn once from the origin and the rest of
    // the canvas stays white.
    const Case cases[] = {
        {WrapMode::WrapModeTileFlipX, {9, 1}, 0xFF00FF00, "second tile mirrored left to right"},
        {WrapMode::WrapModeTileFlipX, {1, 9}, 0xFFFF0000, "rows repeat unmirrored"},
        {WrapMode::WrapModeTileFlipY, {1, 9}, 0xFF0000FF, "second row of tiles mirrored top to bottom"},
        {WrapMode::WrapModeTileFlipXY, {9, 9}, 0xFF000000, "diagonal tile mirrored both ways"},
        {WrapMode::WrapModeClamp, {6, 6}, 0xFF000000, "the picture itself is drawn"},
        {WrapMode::WrapModeClamp, {9, 1}, 0xFFFFFFFF, "nothing beside it"},
        {WrapMode::WrapModeClamp, {30, 30}, 0xFFFFFFFF, "nothing anywhere else in the box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(paintTexture(c.wrap).pixel(c.probe), c.expected);
    }
}

TEST(FillBrush, UndecodableTexturePaintsNothing)
{
    FillStyle fill = style(FillStyleType::FillTexture);
    // The bytes open with the PNG signature but cannot be decoded. The fill must then paint
    // nothing at all rather than a colour.
    fill.setTexture(Picture::fromFileImage("\x89PNG not really a picture"));
    EXPECT_EQ(paintFill(fill, QRectF(0, 0, 10, 10), 6), test::whiteCanvas(64, 64));
}

TEST(FillBrush, PictureResolution)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    // A freshly made QImage must read as 96 dpi on both axes.
    EXPECT_EQ(imageDpi(image), QPointF(96, 96)) << "a picture that names no resolution";
    // 11811 * 0.0254 = 299.999 dpi and 2835 * 0.0254 = 72.009 dpi, both within the 0.01 tolerance;
    // the axes are read separately.
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(2835);  // 72 dpi
    EXPECT_NEAR(imageDpi(image).x(), 300, 0.01);
    EXPECT_NEAR(imageDpi(image).y(), 72, 0.01);
}

} // namespace
} // namespace kalvora
