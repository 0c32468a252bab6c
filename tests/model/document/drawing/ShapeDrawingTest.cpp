/*
 * Checks the geometry, hit testing and drawing of the shape blocks. Most tests give a new block to
 * a parent Block through AddBlock, keeping a raw pointer taken before the move. They then set its
 * bounds and paint it with paintBlock at a given number of pixels per unit, and look for ink in
 * the picture. Hit tests depend on the global PixelSize, which sets the hit pen width; tests that
 * change it set it back to 25.4 / 96 at their end.
 */
#include "BlockPictures.h"

#include "model/shapes/Arrow.h"
#include "model/shapes/Bezier.h"
#include "model/shapes/CurvePaths.h"
#include "model/shapes/Ellipse.h"
#include "model/shapes/Image.h"
#include "model/shapes/Line.h"
#include "model/shapes/Rect.h"
#include "model/shapes/RoundRect.h"
#include "model/shapes/VertexShape.h"
#include "model/shapes/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalvora {
namespace {

using testing::inkBounds;
using testing::inkCount;
using testing::isInk;
using testing::paintBlock;

struct RadiusCase {
    const char* source;
    double width, height, radX;
    double expected;
};

// The radius is the radpoint's distance from the nearer side edge, capped at half the smaller side
// and never below 0. In a 20 × 10 box, X = 18 gives 20 − 18 = 2, and X = 8 gives 8, cut to 10 / 2
// = 5.
TEST(RoundRectRadius, FollowsTheRadiusPoint)
{
    const RadiusCase cases[] = {
        {"left half: distance from the left edge", 20, 10, 3, 3},
        {"right half: distance from the right edge", 20, 10, 18, 2},
        {"cut to half the smaller side", 20, 10, 8, 5},
        {"point left of the box gives 0", 20, 10, -2, 0},
        {"cut to half the width", 6, 30, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Block parent;
        auto owned = std::make_unique<RoundRect>();
        RoundRect* r = owned.get();
        parent.AddBlock(std::move(owned));
        r->SetBounds(0, 0, c.width, c.height, 0, false);
        r->point(QStringLiteral("radpoint"))->X = c.radX;
        EXPECT_NEAR(r->radius(), c.expected, 1e-9);
    }
}

// At 4 pixels per unit the 20 × 20 box is 80 × 80 pixels, so pixel 40 is the middle of an edge.
// The radius is 8 units, 32 pixels, which leaves pixel (1, 1) outside the rounded corner.
TEST(RoundRectDrawing, CornerIsCutAndEdgesAreDrawn)
{
    Block parent;
    auto owned = std::make_unique<RoundRect>();
    RoundRect* r = owned.get();
    parent.AddBlock(std::move(owned));
    r->SetBounds(0, 0, 20, 20, 0, false);
    r->point(QStringLiteral("radpoint"))->X = 8;
    r->Stroke.Width = 0.5;
    const QImage image = paintBlock(*r, 4, {20, 20});
    EXPECT_FALSE(isInk(image, 1, 1));   // the rounded corner leaves the box corner empty
    EXPECT_TRUE(isInk(image, 40, 0));   // middle of the top edge
    EXPECT_TRUE(isInk(image, 0, 40));   // middle of the left edge
    EXPECT_FALSE(isInk(image, 40, 40)); // not filled
}

TEST(ArrowMirror, ClonesFollowTheirPoints)
{
    Block parent;
    auto owned = std::make_unique<Arrow>();
    Arrow* a = owned.get();
    parent.AddBlock(std::move(owned));
    a->SetBounds(0, 0, 30, 10, 0, false);
    a->MovePoint(*a->point(QStringLiteral("lineheight")), 30, 3);
    EXPECT_NEAR(a->pointY(QStringLiteral("lineheight_clone")), 2 * a->pointY(QStringLiteral("end")) - 3, 1e-6);
    a->MovePoint(*a->point(QStringLiteral("arrowheight")), 8, 1);
    EXPECT_NEAR(a->pointY(QStringLiteral("arrowheight_clone")), 2 * a->pointY(QStringLiteral("end")) - 1, 1e-6);
    const QPolygonF outline = a->outline();
    // The outline is closed by repeating its first point. Its y = 1 and y = 9 lie symmetric about
    // the middle, 5, of the 10-unit box.
    ASSERT_EQ(outline.size(), 8);
    EXPECT_EQ(outline.first(), outline.last());
    EXPECT_NEAR(outline[1].y(), 1, 1e-6); // y1: the smaller of the head's two y
    EXPECT_NEAR(outline[6].y(), 9, 1e-6); // y2: its mirror
}

// At 4 pixels per unit, pixel (100, 20) is the point (25, 5) on the mid-height axis and (100, 4)
// is (25, 1). Pixel (20, 20) is (5, 5), so the head is at the left end.
TEST(ArrowDrawing, ShaftAndHeadAreFilled)
{
    Block parent;
    auto owned = std::make_unique<Arrow>();
    Arrow* a = owned.get();
    parent.AddBlock(std::move(owned));
    a->SetBounds(0, 0, 30, 10, 0, false);
    a->Fill.Style = FillStyleType::FillSolid;
    a->Fill.Color = 0xFF000000;
    const QImage image = paintBlock(*a, 4, {30, 10});
    EXPECT_TRUE(isInk(image, 100, 20)); // in the shaft, on the axis
    EXPECT_FALSE(isInk(image, 100, 4)); // above the shaft
    EXPECT_TRUE(isInk(image, 20, 20));  // in the head
}

struct HitCase {
    const char* source;
    double x, y;
    bool hit;
};

TEST(LineHit, WithinTheHitPenOnly)
{
    PixelSize = 0.25f; // hit pen 5 x 0.25 + 0.01 = 1.26 units wide
    Block parent;
    auto owned = std::make_unique<Line>();
    Line* line = owned.get();
    parent.AddBlock(std::move(owned));
    line->SetBounds(0, 0, 20, 10, 0, false);
    line->point(QStringLiteral("start"))->Y = 0;
    line->point(QStringLiteral("end"))->Y = 10;
    // The line runs from (0, 0) to (20, 10), so a point's distance to it is |x − 2y| / √5. (10.25,
    // 4.6) is 1.05 / 2.236 ≈ 0.47 away and (10, 3.8) is 2.4 / 2.236 ≈ 1.07 away, against half the
    // pen, 0.63. (25, 12.5) lies on the line's extension and still misses.
    const HitCase cases[] = {
        {"on the line", 10, 5, true},
        {"0.47 beside it, inside half the pen", 10.25, 4.6, true},
        {"1.07 beside it, outside half the pen", 10, 3.8, false},
        {"inside the box but off the line", 15, 2, false},
        {"beyond the end", 25, 12.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(line->HitTest(c.x, c.y), c.hit);
    }
    PixelSize = 25.4f / 96.0f;
}

TEST(VertexShapeHit, InsideClosedOnOutlineOfOpen)
{
    // By the formula above the hit pen is 5 × 0.1 + 0.01 = 0.51 wide, so a point hits an edge
    // within 0.255 of it.
    PixelSize = 0.1f;
    Polygon polygon;
    Polyline polyline;
    for (VertexShape* s : {static_cast<VertexShape*>(&polygon), static_cast<VertexShape*>(&polyline)}) {
        s->addVertex(0, 0);
        s->addVertex(10, 0);
        s->addVertex(10, 10);
        s->addVertex(0, 10);
    }
    EXPECT_TRUE(polygon.HitTest(5, 5));
    EXPECT_FALSE(polyline.HitTest(5, 5));
    EXPECT_TRUE(polyline.HitTest(10, 5));
    EXPECT_TRUE(polygon.HitTest(0.2, 5));   // within half the hit pen of the closing edge
    EXPECT_FALSE(polyline.HitTest(0.4, 5)); // the polyline has no closing edge
    // Named by the point count after the addition: 14 standard points and the snap point first.
    const BlockPoint* first = polygon.point(QStringLiteral("vertex16"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPointF(0, 0));
    PixelSize = 25.4f / 96.0f;
}

// Each cubic segment after the first point takes three more points. 4 points give one segment and
// 5 give no curve at all. 7 give one move plus two curves of three elements each: 1 + 2 × 3 = 7.
TEST(BezierChain, OnlyThreeNPlusOnePointsMakeACurve)
{
    QPolygonF points{{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    EXPECT_FALSE(bezierChain(points, false).isEmpty());
    points << QPointF(5, 5);
    EXPECT_TRUE(bezierChain(points, false).isEmpty());
    points << QPointF(6, 5) << QPointF(7, 0);
    EXPECT_EQ(bezierChain(points, false).elementCount(), 7);
}

TEST(BezierDrawing, WrongCountDrawsNoCurve)
{
    Bezier bezier;
    bezier.Stroke.Width = 0.5;
    for (QPointF p : {QPointF(1, 5), QPointF(3, 0), QPointF(7, 0), QPointF(9, 5), QPointF(9, 9)})
        bezier.addVertex(p.x(), p.y());
    EXPECT_EQ(inkCount(paintBlock(bezier, 4, {10, 10})), 0);
    // Cleared because addVertex appends to the points already there.
    bezier.Points.clear();
    for (QPointF p : {QPointF(1, 5), QPointF(3, 0), QPointF(7, 0), QPointF(9, 5)})
        bezier.addVertex(p.x(), p.y());
    EXPECT_GT(inkCount(paintBlock(bezier, 4, {10, 10})), 0);
}

TEST(CardinalSpline, PassesThroughEveryVertex)
{
    const QPolygonF points{{0, 0}, {10, 5}, {20, 0}, {30, 8}};
    const QPainterPath open = cardinalSpline(points, 0.5, false);
    // Four vertices left open give three cubic segments, each adding three elements after the
    // first move, so vertex i sits at element 3i. Closing adds a fourth segment back to the start:
    // 1 + 4 × 3 = 13.
    ASSERT_EQ(open.elementCount(), 1 + 3 * 3);
    for (int i = 0; i < points.size(); ++i)
        EXPECT_EQ(QPointF(open.elementAt(i * 3)), points[i]);
    // Inner control points lie along the neighbours' chord, 0.15 of it away.
    EXPECT_NEAR(open.elementAt(2).x, 10 - 0.15 * 20, 1e-9);
    EXPECT_NEAR(open.elementAt(2).y, 5 - 0.15 * 0, 1e-9);
    const QPainterPath closed = cardinalSpline(points, 0.5, true);
    EXPECT_EQ(closed.elementCount(), 1 + 4 * 3);
}

// The 40 × 10 picture goes into a 20 × 20 box painted at 2 pixels per unit, 40 × 40 pixels. Kept
// in proportion, it fills the 40-pixel width and is 10 pixels tall, its top at (40 − 10) / 2 = 15.
// With Orantili off it is stretched to the full 40 pixels.
TEST(ImageDrawing, ProportionalWidePictureIsCentredVertically)
{
    QImage wide(40, 10, QImage::Format_RGB32);
    wide.fill(Qt::black);
    Block parent;
    auto owned = std::make_unique<Image>();
    Image* image = owned.get();
    parent.AddBlock(std::move(owned));
    image->SetBounds(0, 0, 20, 20, 0, false);
    image->Gomulu = true;
    image->setPicture(bitmapPicture(wide));
    const QImage drawn = paintBlock(*image, 2, {20, 20});
    const QRect ink = inkBounds(drawn);
    EXPECT_EQ(ink.left(), 0);
    EXPECT_EQ(ink.width(), 40);
    EXPECT_NEAR(ink.top(), 15, 1);
    EXPECT_NEAR(ink.height(), 10, 1);
    image->Orantili = false;
    EXPECT_EQ(inkBounds(paintBlock(*image, 2, {20, 20})).height(), 40);
}

TEST(ImageDrawing, MissingFileShowsThePlaceholder)
{
    // There is no embedded picture and the file cannot be read, so drawableImage is null, yet
    // painting still leaves ink.
    Image image;
    image.Gomulu = false;
    image.DosyaIsmi = QStringLiteral("/nonexistent/picture.png");
    EXPECT_TRUE(image.drawableImage().isNull());
    EXPECT_GT(inkCount(paintBlock(image, 32, {1, 1})), 0); // the placeholder's dark frame
}

TEST(ImageDrawing, MirrorsFlipThePicture)
{
    // Black on the left and white on the right; with YatayAyna set, the two pixels trade places.
    QImage half(2, 1, QImage::Format_RGB32);
    half.setPixel(0, 0, qRgb(0, 0, 0));
    half.setPixel(1, 0, qRgb(255, 255, 255));
    Image image;
    image.Gomulu = true;
    image.setPicture(bitmapPicture(half));
    image.YatayAyna = true;
    const QImage drawable = image.drawableImage();
    ASSERT_EQ(drawable.width(), 2);
    EXPECT_EQ(qGray(drawable.pixel(0, 0)), 255);
    EXPECT_EQ(qGray(drawable.pixel(1, 0)), 0);
}

// Only NewRect gets a dark colour; Rect and Ellipse keep their own. Zero ink from those two shows
// they draw no fill by default, while NewRect's fill covers more than 50 of the 100 pixels.
TEST(BoxShapes, NewRectangleAndEllipseAreNotFilled)
{
    Rect rect;
    Ellipse ellipse;
    NewRect white;
    for (Block* b : {static_cast<Block*>(&rect), static_cast<Block*>(&ellipse), static_cast<Block*>(&white)}) {
        b->Stroke.Clear = true;
        b->Fill.Color = b == &white ? 0xFF000000 : b->Fill.Color; // dark to see a fill
    }
    EXPECT_EQ(inkCount(paintBlock(rect, 10, {1, 1})), 0);
    EXPECT_EQ(inkCount(paintBlock(ellipse, 10, {1, 1})), 0);
    EXPECT_GT(inkCount(paintBlock(white, 10, {1, 1})), 50);
}

} // namespace
} // namespace kalvora
