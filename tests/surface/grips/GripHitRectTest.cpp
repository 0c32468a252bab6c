// Where each grip can be hit, in its block's own coordinates, for both grip looks.

#include "PlacedBlock.h"
#include "surface/GripDrawing.h"

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using K = PointKind;

constexpr double Pixel = 0.25; // document units per pixel
const QPointF At(10, 20);

struct HitCase {
    const char* name;
    PointKind kind;
    GripLook look;
    QRectF pixels; // the expected area around the point, in pixels relative to it
};

void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class GripHitRect : public ::testing::TestWithParam<HitCase> {};

TEST_P(GripHitRect, CoversTheAreaOfItsKind)
{
    const HitCase& c = GetParam();
    BlockPoint point;
    point.Kind = c.kind;
    point.X = At.x();
    point.Y = At.y();
    const QRectF expected(At + c.pixels.topLeft() * Pixel, c.pixels.size() * Pixel);
    const QRectF r = gripHitRect(point, c.look, Pixel);
    EXPECT_DOUBLE_EQ(r.left(), expected.left());
    EXPECT_DOUBLE_EQ(r.top(), expected.top());
    EXPECT_DOUBLE_EQ(r.width(), expected.width());
    EXPECT_DOUBLE_EQ(r.height(), expected.height());
}

constexpr GripLook Squares{8, false};
constexpr GripLook OddSquares{5, false};
constexpr GripLook Arrows{8, true};

INSTANTIATE_TEST_SUITE_P(Looks, GripHitRect,
                         ::testing::Values(
                             // Squares and circles: the grip size, centred, whatever the kind.
                             HitCase{"square_side", K::pkLeft, Squares, {-4, -4, 8, 8}},
                             HitCase{"square_corner_rotation", K::pkRotateRightBottom, Squares, {-4, -4, 8, 8}},
                             HitCase{"square_free_point", K::pkFreePoint, Squares, {-4, -4, 8, 8}},
                             HitCase{"square_odd_size", K::pkRotateCenter, OddSquares, {-2.5, -2.5, 5, 5}},
                             // Arrows: an 11-pixel picture outside the point on the side it points to.
                             HitCase{"arrow_left", K::pkLeft, Arrows, {-11, -5.5, 11, 11}},
                             HitCase{"arrow_right", K::pkRight, Arrows, {0, -5.5, 11, 11}},
                             HitCase{"arrow_top", K::pkTop, Arrows, {-5.5, -11, 11, 11}},
                             HitCase{"arrow_bottom", K::pkBottom, Arrows, {-5.5, 0, 11, 11}},
                             HitCase{"arrow_left_top", K::pkLeftTop, Arrows, {-11, -11, 11, 11}},
                             HitCase{"arrow_right_top", K::pkRightTop, Arrows, {0, -11, 11, 11}},
                             HitCase{"arrow_left_bottom", K::pkLeftBottom, Arrows, {-11, 0, 11, 11}},
                             HitCase{"arrow_right_bottom", K::pkRightBottom, Arrows, {0, 0, 11, 11}},
                             // Corner rotation: the 11-pixel square diagonally outside, touching the point.
                             HitCase{"arrow_rotate_left_top", K::pkRotateLeftTop, Arrows, {-11, -11, 11, 11}},
                             HitCase{"arrow_rotate_right_top", K::pkRotateRightTop, Arrows, {0, -11, 11, 11}},
                             HitCase{"arrow_rotate_right_bottom", K::pkRotateRightBottom, Arrows, {0, 0, 11, 11}},
                             HitCase{"arrow_rotate_left_bottom", K::pkRotateLeftBottom, Arrows, {-11, 0, 11, 11}},
                             // Every other kind: six pixels each way, the grip size playing no part.
                             HitCase{"arrow_look_rotate_handle", K::pkRotate, Arrows, {-6, -6, 12, 12}},
                             HitCase{"arrow_look_rotate_centre", K::pkRotateCenter, Arrows, {-6, -6, 12, 12}},
                             HitCase{"arrow_look_line_end", K::pkLeftRotate, Arrows, {-6, -6, 12, 12}},
                             HitCase{"arrow_look_free_point", K::pkFreePoint, Arrows, {-6, -6, 12, 12}},
                             HitCase{"arrow_look_block_point", K::pkBlockPoint, Arrows, {-6, -6, 12, 12}},
                             HitCase{"arrow_look_snap_point", K::pkSnapPoint, Arrows, {-6, -6, 12, 12}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The area lies in the block's own axes: on a block turned a quarter clockwise, the right grip's
// arrow lies below its point on the page, not to its right.
TEST(GripHitRectTurned, TurnsWithTheBlock)
{
    Root root;
    Block& block = testing::placedBlock(root, {10, 10, 20, 10}, 90);
    const BlockPoint& right = *block.pointOfKind(K::pkRight);
    const QRectF hit = gripHitRect(right, Arrows, Pixel);
    const QPointF onPage = block.ownToWorldPoint(right.pos());
    const QPointF below = onPage + QPointF(2, 8) * Pixel, besideRight = onPage + QPointF(8, 2) * Pixel;
    EXPECT_TRUE(hit.contains(block.worldToOwn(below)));
    EXPECT_FALSE(hit.contains(block.worldToOwn(besideRight)));
}

} // namespace
} // namespace kalvora
