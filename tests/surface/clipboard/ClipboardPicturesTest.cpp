// The pictures a copy puts beside our block for other programs: a PNG at 300 dpi cropped to the
// block's painted bounds, ink up to its edges, and an SVG of the same size that a renderer reads.

#include "BlockPictures.h"
#include "ClipboardSupport.h"
#include "LabelDocument.h"
#include "model/shapes/Rect.h"
#include "surface/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::testing;

namespace {

// A rectangle outline of the given box, pen and angle on a label in `unit`, and the picture size
// it must give: its turned box with the pen's half width around it, at 300 dots per inch.
struct PictureCase {
    const char* name;
    UnitType unit;
    QRectF box;
    double pen;
    double angle;
    QSize pixels;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopiedPictures : public ::testing::TestWithParam<PictureCase> {
protected:
    CopiedPictures()
    {
        const PictureCase& c = GetParam();
        auto document = labelDocument();
        document->setUnitType(c.unit);
        editor.SetDocument(std::move(document));
        editor.SetUnitType(c.unit);
        Block& block = placeFocused(editor, std::make_unique<Rect>(), c.box);
        block.Stroke.Width = c.pen;
        block.setAngle(c.angle);
        editor.CopyToClipboard();
    }

    QByteArray flavour(const char* type) const { return QGuiApplication::clipboard()->mimeData()->data(type); }

    TBlockEditor editor;
};

// Rounding up, and the antialiased edge of the pen.
constexpr int slack = 2;

} // namespace

TEST_P(CopiedPictures, PngIsTheBlockAt300DpiWithInkToItsEdges)
{
    const QImage image = QImage::fromData(flavour(BlockPngMimeType), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), GetParam().pixels.width(), slack);
    EXPECT_NEAR(image.height(), GetParam().pixels.height(), slack);
    EXPECT_NEAR(image.dotsPerMeterX(), 11811, 1);
    const QRect ink = inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.left(), 2);
    EXPECT_LE(ink.top(), 2);
    EXPECT_GE(ink.right(), image.width() - 3);
    EXPECT_GE(ink.bottom(), image.height() - 3);
    EXPECT_EQ(qGray(image.pixel(image.width() / 2, image.height() / 2)), 255) << "the inside is not filled";
}

TEST_P(CopiedPictures, SvgReadsBackAtTheSameSize)
{
    const QImage png = QImage::fromData(flavour(BlockPngMimeType), "PNG");
    const QSvgRenderer svg(flavour(BlockSvgMimeType));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), png.rect());
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CopiedPictures,
    ::testing::Values(
        // 1 x 0.5 inches with a pen of 0.01 inches: 303 x 153 pixels.
        PictureCase{"Millimetres", UnitType::Millimeter, {10, 5, 25.4, 12.7}, 0.254, 0, {303, 153}},
        PictureCase{"MillimetresTurned", UnitType::Millimeter, {30, 5, 25.4, 12.7}, 0.254, 90, {153, 303}},
        PictureCase{"Inches", UnitType::Inch, {0.5, 0.5, 1, 0.5}, 0.01, 0, {303, 153}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });
