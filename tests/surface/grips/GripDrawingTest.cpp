// The grips as drawn on the editor's back buffer: colours by state, shapes and sizes by kind, the
// arrow pictures beside their points and turning with their block.

#include "PlacedBlock.h"
#include "surface/GripDrawing.h"
#include "surface/GripPictures.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace kalvora {
namespace {

using K = PointKind;

constexpr double Scale = 4; // device-independent pixels per document unit
constexpr QRgb Background = 0x808080;
constexpr GripLook Squares{8, false};
constexpr GripLook Arrows{8, true};

// The grip drawn alone on grey, the painter mapping document units to the image's
// device-independent pixels.
QImage drawnGrip(const Block& block, const BlockPoint& point, const GripLook& look, bool hot, qreal deviceRatio = 1)
{
    QImage image(int(200 * deviceRatio), int(120 * deviceRatio), QImage::Format_RGB32);
    image.setDevicePixelRatio(deviceRatio);
    image.fill(Background);
    QPainter painter(&image);
    painter.scale(Scale, Scale);
    drawGrip(painter, block, point, look, hot);
    return image;
}

// The pixel holding the point on screen.
QPoint pixelOf(const Block& block, const BlockPoint& point)
{
    const QPointF at = block.ownToWorldPoint(point.pos()) * Scale;
    return QPoint(qRound(at.x()), qRound(at.y()));
}

QRgb rgb(const QImage& image, QPoint p)
{
    return image.pixel(p) & 0xFFFFFF;
}

// The bounding box of the pixels that are not the background, in image pixels.
QRect changed(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != Background)
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

class GripDrawing : public ::testing::Test {
protected:
    GripDrawing() : block(testing::placedBlock(root, {10, 10, 20, 10}, 0)) {}

    // A new point of the kind inside the block, (16, 14) on the page.
    BlockPoint& pointOf(PointKind kind) { return block.Points.add(kind, 6, 4); }

    Root root;
    Block& block;
};

struct ShapeCase {
    const char* name;
    PointKind kind;
    std::uint16_t state; // BlockFlag::Focused or BlockFlag::Selected
    bool hot;
    QRgb fill;
    QRect extent; // the pixels drawn, relative to the point's pixel
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class GripShape : public GripDrawing, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(GripShape, HasTheFillAndExtentOfItsKindAndState)
{
    const ShapeCase& c = GetParam();
    block.addFlags(c.state);
    const BlockPoint& point = pointOf(c.kind);
    const QImage image = drawnGrip(block, point, Squares, c.hot);
    const QPoint at = pixelOf(block, point);
    EXPECT_EQ(rgb(image, at), c.fill);
    EXPECT_EQ(changed(image), c.extent.translated(at));
    EXPECT_LT(qGray(image.pixel(at + QPoint(c.extent.left(), 0))), 60); // the outline
}

// With h = 4 (half the grip size): squares from x - h to x + h, circles one pixel further,
// the free point's circle the square's size, the diamond through x - h and x + h.
const QRect SquareExtent(-4, -4, 8, 8);
const QRect CircleExtent(-5, -5, 10, 10);
const QRect DiamondExtent(-4, -4, 9, 9);

INSTANTIATE_TEST_SUITE_P(
    Kinds, GripShape,
    ::testing::Values(
        ShapeCase{"resize_focused", K::pkRight, BlockFlag::Focused, false, 0x00FF00, SquareExtent},
        ShapeCase{"resize_selected", K::pkRight, BlockFlag::Selected, false, 0x00FFFF, SquareExtent},
        ShapeCase{"resize_hot", K::pkRight, BlockFlag::Selected, true, 0xFF0000, SquareExtent},
        ShapeCase{"line_end_focused", K::pkTopRotate, BlockFlag::Focused, false, 0x00FF00, SquareExtent},
        ShapeCase{"corner_rotation_focused", K::pkRotateLeftBottom, BlockFlag::Focused, false, 0x00FF00, CircleExtent},
        ShapeCase{"rotate_handle_selected", K::pkRotate, BlockFlag::Selected, false, 0x00FFFF, CircleExtent},
        ShapeCase{"rotate_centre", K::pkRotateCenter, BlockFlag::Focused, false, 0xFFFFFF, CircleExtent},
        ShapeCase{"rotate_centre_hot", K::pkRotateCenter, BlockFlag::Focused, true, 0xFF0000, CircleExtent},
        ShapeCase{"free_point_selected", K::pkFreePoint, BlockFlag::Selected, false, 0x00FFFF, SquareExtent},
        ShapeCase{"block_point", K::pkBlockPoint, BlockFlag::Focused, false, 0xFFFF00, DiamondExtent},
        ShapeCase{"block_point_hot", K::pkBlockPoint, BlockFlag::Selected, true, 0xFF0000, DiamondExtent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GripDrawing, SnapPointsDrawNothing)
{
    block.addFlags(BlockFlag::Focused);
    for (PointKind kind : {K::pkSnapPoint, K::pkBlockSnapPoint})
        for (const GripLook& look : {Squares, Arrows})
            EXPECT_TRUE(changed(drawnGrip(block, pointOf(kind), look, true)).isEmpty());
}

// On a screen with two device pixels to one, a grip keeps its size in device-independent pixels
// and its outline is two device pixels thick.
TEST_F(GripDrawing, KeepsItsSizeOnADenseScreen)
{
    block.addFlags(BlockFlag::Focused);
    const BlockPoint& point = pointOf(K::pkBottom);
    const QImage image = drawnGrip(block, point, Squares, false, 2);
    const QPoint at = 2 * pixelOf(block, point);
    EXPECT_EQ(changed(image), QRect(at - QPoint(8, 8), QSize(16, 16)));
    EXPECT_EQ(rgb(image, at - QPoint(8, 0)), 0x000000u);
    EXPECT_EQ(rgb(image, at - QPoint(7, 0)), 0x000000u);
    EXPECT_EQ(rgb(image, at - QPoint(6, 0)), 0x00FF00u);
}

// Squares stay upright on screen whatever the block's angle.
TEST_F(GripDrawing, SquaresStayUprightOnATurnedBlock)
{
    block.setAngle(30);
    block.addFlags(BlockFlag::Focused);
    const BlockPoint& point = *block.pointOfKind(K::pkRightBottom);
    EXPECT_EQ(changed(drawnGrip(block, point, Squares, false)), SquareExtent.translated(pixelOf(block, point)));
}

struct PictureCase {
    const char* name;
    PointKind kind;
    int index;     // the picture drawn
    QRectF pixels; // where it lies, relative to the point
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

class GripPicturePlace : public GripDrawing, public ::testing::WithParamInterface<PictureCase> {};

// The grip is its picture, hot or not, at its place with the corner on the nearest whole pixel.
TEST_P(GripPicturePlace, IsItsPictureBesideItsPoint)
{
    const PictureCase& c = GetParam();
    block.addFlags(BlockFlag::Focused);
    const BlockPoint& point = *block.pointOfKind(c.kind);
    const QPointF corner = block.ownToWorldPoint(point.pos()) * Scale + c.pixels.topLeft();
    const QRectF place(QPointF(std::round(corner.x()), std::round(corner.y())), c.pixels.size());
    for (bool hot : {false, true}) {
        QImage expected(200, 120, QImage::Format_RGB32);
        expected.fill(Background);
        QPainter painter(&expected);
        const int index = c.index + (hot ? HotPictureOffset : 0);
        if (c.pixels.width() == ResizePictureSize)
            drawResizePicture(painter, place, index);
        else
            drawRotatePicture(painter, place, index);
        painter.end();
        EXPECT_EQ(drawnGrip(block, point, Arrows, hot), expected) << (hot ? "hot" : "normal");
    }
}

// Resize pictures (11 pixels) outside the point on the side they point to; corner rotation
// pictures (13 pixels) diagonally outside, overlapping the point by two pixels.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GripPicturePlace,
    ::testing::Values(PictureCase{"left", K::pkLeft, 1, {-11, -5.5, 11, 11}},
                      PictureCase{"right", K::pkRight, 1, {0, -5.5, 11, 11}},
                      PictureCase{"top", K::pkTop, 3, {-5.5, -11, 11, 11}},
                      PictureCase{"bottom", K::pkBottom, 3, {-5.5, 0, 11, 11}},
                      PictureCase{"left_top", K::pkLeftTop, 2, {-11, -11, 11, 11}},
                      PictureCase{"right_top", K::pkRightTop, 0, {0, -11, 11, 11}},
                      PictureCase{"left_bottom", K::pkLeftBottom, 0, {-11, 0, 11, 11}},
                      PictureCase{"right_bottom", K::pkRightBottom, 2, {0, 0, 11, 11}},
                      PictureCase{"rotate_left_top", K::pkRotateLeftTop, 0, {-11, -11, 13, 13}},
                      PictureCase{"rotate_right_top", K::pkRotateRightTop, 1, {-2, -11, 13, 13}},
                      PictureCase{"rotate_left_bottom", K::pkRotateLeftBottom, 2, {-11, -2, 13, 13}},
                      PictureCase{"rotate_right_bottom", K::pkRotateRightBottom, 3, {-2, -2, 13, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture turns with its block: on a block turned a quarter clockwise the right grip's arrow
// lies below the point, points up and down and stays crisp; hot, it is red.
TEST_F(GripDrawing, PicturesTurnWithTheBlock)
{
    block.setAngle(90);
    block.addFlags(BlockFlag::Focused);
    const BlockPoint& point = *block.pointOfKind(K::pkRight);
    const QPointF at = block.ownToWorldPoint(point.pos()) * Scale;
    const QImage image = drawnGrip(block, point, Arrows, true);
    const QRect drawn = changed(image);
    EXPECT_TRUE(QRectF(at.x() - 5.5, at.y(), 11, 11).toAlignedRect().contains(drawn));
    EXPECT_GT(drawn.height(), drawn.width()); // the light rim of a vertical arrow is narrower than long
    int red = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            red += rgb(image, {x, y}) == 0xFF0000u;
    EXPECT_GE(red, 10); // as many as upright: a quarter turn keeps the picture on whole pixels
}

// The other kinds keep their squares and circles in the arrow look.
TEST_F(GripDrawing, OtherKindsKeepTheirShapesWithArrows)
{
    block.addFlags(BlockFlag::Focused);
    const BlockPoint& centre = *block.pointOfKind(K::pkRotateCenter);
    EXPECT_EQ(changed(drawnGrip(block, centre, Arrows, false)), CircleExtent.translated(pixelOf(block, centre)));
}

} // namespace
} // namespace kalvora
