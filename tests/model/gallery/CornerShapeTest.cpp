/*
 * Checks the gallery shapes whose outline is built from named corner points: Triangle,
 * RightTriangle, Diamond and, for attaching, FiveStar. Each case places a block with
 * testing::Placed, which gives it a box of (left, top, width, height). Some cases drag one named
 * point before reading the shape. The tests then compare the outline path, the snap points in
 * point order, or the world position of a line end attached to the centre snap point.
 */
#include "GallerySupport.h"

#include "model/document/Root.h"
#include "model/gallery/GalleryBlock.h"
#include "model/shapes/Line.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvora {
namespace {

// One outline case: the class to place, an optional point to drag, and the closed polygon expected
// from the outline path.
struct CornerCase {
    const char* className;
    const char* moved; // a named point dragged before drawing; null: none
    // Written into the dragged point's X and Y; read only when moved is set.
    QPointF to;
    QPolygonF expected; // closed outline in a 20 x 10 box
    // Appended to the trace so a failure names the points the outline should run through, or what
    // the case shows.
    const char* source;
};

TEST(GalleryCornerShapes, OutlineRunsThroughNamedPoints)
{
    // Triangle in 20 x 10: top (10, 0), rightbottom (20, 10), leftbottom (0, 10). The first vertex
    // repeats at the end because a fill polygon ends where it starts. Moving top to (4, 0) moves
    // the apex to (4, 0), not the box's top middle.
    const CornerCase cases[] = {
        {"Triangle", nullptr, {}, {{10, 0}, {20, 10}, {0, 10}, {10, 0}}, "top, rightbottom, leftbottom"},
        {"RightTriangle", nullptr, {}, {{0, 0}, {20, 10}, {0, 10}, {0, 0}}, "lefttop, rightbottom, leftbottom"},
        {"Diamond", nullptr, {}, {{10, 0}, {20, 5}, {10, 10}, {0, 5}, {10, 0}}, "top, right, bottom, left"},
        {"Triangle", "top", {4, 0}, {{4, 0}, {20, 10}, {0, 10}, {4, 0}}, "the apex follows the top point"},
        {"Diamond", "right", {15, 2}, {{10, 0}, {15, 2}, {10, 10}, {0, 5}, {10, 0}}, "the right corner follows"},
        {"RightTriangle", "rightbottom", {12, 8}, {{0, 0}, {12, 8}, {0, 10}, {0, 0}}, "current positions, not the box"},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + ": " + c.source);
        testing::Placed placed(c.className, {0, 0, 20, 10});
        // A class that is not a CornerShape ends the whole test here, not just this case.
        auto* corner = dynamic_cast<CornerShape*>(placed.block);
        ASSERT_NE(corner, nullptr);
        if (c.moved) {
            BlockPoint* p = corner->point(QString::fromLatin1(c.moved));
            ASSERT_NE(p, nullptr);
            p->X = c.to.x();
            p->Y = c.to.y();
        }
        // Built after the drag, so it must read the points' current positions.
        const QPainterPath path = corner->outlinePath();
        EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
        EXPECT_EQ(path.toFillPolygon(), c.expected);
    }
}

TEST(GalleryCornerShapes, SnapPointsAreTheCornersThenTheCentre)
{
    // The snap points expected for a class, in the order the block lists them.
    struct SnapCase {
        const char* className;
        QPolygonF snaps; // pkSnapPoint in a 20 x 10 box, in point order
    };
    // Triangle's snaps start with (0, 10) while its outline starts at the top, so snap order
    // follows the point list and not the outline.
    const SnapCase cases[] = {
        {"Triangle", {{0, 10}, {10, 0}, {20, 10}}},
        {"RightTriangle", {{0, 0}, {20, 10}, {0, 10}}},
        {"Diamond", {{10, 0}, {20, 5}, {10, 10}, {0, 5}}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.className);
        testing::Placed placed(c.className, {0, 0, 20, 10});
        QPolygonF snaps;
        QPolygonF centres;
        // Corner snaps and the centre snap are collected separately; points of any other kind are
        // skipped.
        for (const auto& p : placed.block->Points) {
            if (p->Kind == PointKind::pkSnapPoint)
                snaps << p->pos();
            if (p->Kind == PointKind::pkBlockSnapPoint)
                centres << p->pos();
        }
        EXPECT_EQ(snaps, c.snaps);
        // Exactly one centre snap, at (10, 5), the middle of the 20 x 10 box.
        EXPECT_EQ(centres, QPolygonF({{10, 5}}));
    }
}

// A line end attached to a block's centre snap point goes to the nearest corner snap point, or
// to the centre of the box when the block has none.
TEST(GalleryCornerShapes, AttachedLineEndGoesToNearestCornerOrCentre)
{
    struct AttachCase {
        const char* className;
        QPointF expected; // world position of the line's start
        const char* why;
    };
    // The shape's box spans x 10 to 30 and y 10 to 20. Diamond's left corner (0, 5) lands at world
    // (10, 15), RightTriangle's lefttop at (10, 10), and FiveStar's box centre at (20, 15).
    const AttachCase cases[] = {
        {"Diamond", {10, 15}, "left corner, nearest to the start at (0, 0)"},
        {"RightTriangle", {10, 10}, "left top corner"},
        {"FiveStar", {20, 15}, "no corner snap points: the centre of the box"},
    };
    for (const AttachCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + ": " + c.why);
        // The root owns both the shape and the line, so the connection links two blocks of one
        // document.
        Root root;
        auto owned = findBlockClass(c.className)->create();
        Block* shape = owned.get();
        root.AddBlock(std::move(owned));
        // Places the shape before anything is attached to it.
        shape->SetBounds(10, 10, 20, 10, 0, false);
        auto line = std::make_unique<Line>();
        Line* l = line.get();
        root.AddBlock(std::move(line));
        // The line's start sits near (0, 0), so the Diamond corner closest to it is the left one.
        l->SetBounds(0, 0, 5, 5, 0, false);
        BlockPoint* start = l->point(QStringLiteral("start"));
        shape->pointOfKind(PointKind::pkBlockSnapPoint)->connect(*start);
        // The same bounds are set again, this time with true, after the connection exists; the
        // expected positions hold only after this call.
        shape->SetBounds(10, 10, 20, 10, 0, true);
        // The start point is in the line's own coordinates, so it is converted to world
        // coordinates before comparing.
        const QPointF world = l->ownToWorldPoint(start->pos());
        EXPECT_NEAR(world.x(), c.expected.x(), 1e-4);
        EXPECT_NEAR(world.y(), c.expected.y(), 1e-4);
    }
}

} // namespace
} // namespace kalvora
