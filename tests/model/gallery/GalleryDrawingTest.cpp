/*
 * Paints every gallery class into an image through paintBlock and checks where ink falls. It
 * covers staying inside the box, the odd-even rule for inner figures, fill and stroke styles, box
 * and angle, and a linear gradient spread over the box. The last test calls HitTest with the
 * global PixelSize set small and puts the old value back afterwards. Positions in model units are
 * turned into pixels by multiplying with perUnit.
 */
#include "GallerySupport.h"

#include "model/gallery/GalleryShapes.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvora {
namespace {

using testing::inkBounds;
using testing::isInk;
using testing::paintBlock;
using testing::Placed;

// Pixels per model unit: the box from 10 to 50 covers pixels 40 to 200 across.
constexpr double perUnit = 4;

// Gives a solid 0xFF000000 fill and the given pen width, so that any painted pixel counts as ink.
void blackFill(Block& block, double strokeWidth)
{
    block.Fill.Style = FillStyleType::FillSolid;
    block.Fill.Color = 0xFF000000;
    block.Stroke.Width = strokeWidth;
}

// Every class draws inside its box: some ink, none beyond the box and half the pen.
TEST(GalleryDrawing, EveryClassDrawsInsideItsBox)
{
    for (const GalleryShape& shape : galleryShapes()) {
        SCOPED_TRACE(std::string(shape.className));
        // The box spans x 10 to 50 and y 10 to 40 inside a 60 x 50 image.
        Placed placed(std::string(shape.className).c_str(), {10, 10, 40, 30});
        ASSERT_NE(placed.block, nullptr);
        blackFill(*placed.block, 0.5);
        const QRect ink = inkBounds(paintBlock(*placed.block, perUnit, {60, 50}));
        ASSERT_FALSE(ink.isEmpty());
        // The box grown by 0.5 unit on each side: pixels 38 to 202 across and 38 to 162 down.
        const QRect allowed = QRectF(QPointF(9.5, 9.5) * perUnit, QPointF(50.5, 40.5) * perUnit).toAlignedRect();
        EXPECT_TRUE(allowed.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // Outlines stretch to the box: ink reaches near all four sides.
        EXPECT_LT(ink.left(), 11 * perUnit);
        // Within one unit of the right side: beyond pixel 196.
        EXPECT_GT(ink.right(), 49 * perUnit);
        EXPECT_LT(ink.top(), 11 * perUnit);
        EXPECT_GT(ink.bottom(), 39 * perUnit);
    }
}

// One probed pixel: the class, a position as fractions of the 40 x 30 box, whether ink is expected
// there, and the reason shown on failure.
struct PixelCase {
    const char* className;
    double fx, fy; // fraction of the box
    bool ink;
    const char* why;
};

// Alternate fill: a region covered by an even number of figures stays unfilled.
TEST(GalleryDrawing, InnerFiguresFollowTheAlternateRule)
{
    // Pentagon at (0.5, 0.5) probes model (30, 25), which is pixel (120, 100).
    const PixelCase cases[] = {
        {"Pentagon", 0.5, 0.5, true, "one figure is filled"},
        {"Cube", 0.502, 0.26, false, "top face inside the silhouette"},
        {"Cube", 0.27, 0.62, false, "left face"},
        {"Cube", 0.75, 0.62, true, "right side is the silhouette only"},
        {"Torus", 0.5, 0.45, false, "the hole"},
        {"Torus", 0.5, 0.85, true, "the ring"},
        {"Cylinder", 0.5, 0.16, true, "inner ellipse inside the top ellipse is filled again"},
        {"Cylinder", 0.5, 0.26, false, "top ellipse around the inner one"},
        {"Cylinder", 0.5, 0.6, false, "body face"},
        {"Phone", 0.35, 0.565, false, "a key"},
        {"Phone", 0.2, 0.75, true, "the body around the keys"},
        {"Paper", 0.85, 0.15, false, "folded corner inside the page"},
        {"Paper", 0.4, 0.5, false, "inner page"},
        {"Paper", 0.03, 0.5, true, "page margin"},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + ": " + c.why);
        Placed placed(c.className, {10, 10, 40, 30});
        blackFill(*placed.block, 0.1);
        const QImage image = paintBlock(*placed.block, perUnit, {60, 50});
        // Fractions become pixels by truncation. Cube's 0.27, 0.62 gives (10 + 10.8) * 4 = 83.2,
        // so pixel column 83.
        EXPECT_EQ(isInk(image, int((10 + c.fx * 40) * perUnit), int((10 + c.fy * 30) * perUnit)), c.ink);
    }
}

TEST(GalleryDrawing, FillAndStrokeStyles)
{
    // FillNone with a 0.5 pen: the centre (30, 25) must be blank, and the row just above the box's
    // bottom edge at pixel 160 must carry ink.
    Placed none("Pentagon", {10, 10, 40, 30});
    none.block->Fill.Style = FillStyleType::FillNone;
    none.block->Stroke.Width = 0.5;
    const QImage outlineOnly = paintBlock(*none.block, perUnit, {60, 50});
    EXPECT_FALSE(isInk(outlineOnly, 30 * perUnit, 25 * perUnit)) << "FillNone leaves the inside empty";
    EXPECT_TRUE(isInk(outlineOnly, 30 * perUnit, 40 * perUnit - 1)) << "the bottom edge is drawn";

    Placed clear("Pentagon", {10, 10, 40, 30});
    // No fill is set, so an empty ink rectangle shows that the default fill leaves no dark pixels
    // and the cleared stroke draws nothing.
    clear.block->Stroke.Clear = true;
    clear.block->Stroke.Width = 1;
    EXPECT_EQ(inkBounds(paintBlock(*clear.block, perUnit, {60, 50})), QRect()) << "white fill, no outline";
}

TEST(GalleryDrawing, OutlineFollowsTheBoxAndTheAngle)
{
    // A flat 40 x 10 box must give ink of about 160 x 40 pixels, within two pixels each way.
    Placed flat("Pentagon", {10, 10, 40, 10});
    blackFill(*flat.block, 0.1);
    const QRect ink = inkBounds(paintBlock(*flat.block, perUnit, {60, 50}));
    EXPECT_NEAR(ink.width(), 40 * perUnit, 2);
    EXPECT_NEAR(ink.height(), 10 * perUnit, 2);

    // Turned a quarter clockwise about the box centre (30, 25): the left tip now points up.
    Placed turned("Arrow3", {10, 10, 40, 30}, 90);
    // Turned 90 degrees, the 40 x 30 box covers x 15 to 45 and y 5 to 45. The left tip moves to
    // about (30, 5), and (12, 25), where it used to be, is now outside.
    blackFill(*turned.block, 0.1);
    const QImage image = paintBlock(*turned.block, perUnit, {60, 50});
    EXPECT_TRUE(isInk(image, 30 * perUnit, 6 * perUnit));
    EXPECT_FALSE(isInk(image, 12 * perUnit, 25 * perUnit));
}

// The gradient runs over the box from "lefttop" to "rightbottom", whatever the outline covers.
TEST(GalleryDrawing, LinearGradientSpansTheBox)
{
    Placed diamond("Diamond", {10, 10, 40, 30});
    Block& block = *diamond.block;
    block.Fill.Style = FillStyleType::FillLinearGradient;
    // Fill starts white and runs to black.
    block.Fill.Color = 0xFFFFFFFF;
    block.Fill.GradientColor = 0xFF000000;
    block.Fill.GradientAngle = 0;
    // With no stroke, the sampled pixel shows only the gradient fill.
    block.Stroke.Clear = true;
    block.point(QStringLiteral("right"))->X = 25; // the outline now ends at x = 25
    const QImage image = paintBlock(block, perUnit, {60, 50});
    // At x = 22 the box's gradient is 55 % of the way to black; the outline's would be 88 %.
    EXPECT_NEAR(qGray(image.pixel(int(32 * perUnit), int(25 * perUnit))), 255 * (1 - 22.0 / 40), 20);
}

// One hit probe in own coordinates, with the expected result and the reason shown on failure.
struct HitCase {
    const char* className;
    double x, y; // own coordinates in a 40 x 30 box
    bool hit;
    const char* why;
};

TEST(GalleryHitTest, BoxOrOutlineWithinTheHitPen)
{
    // PixelSize is global, so its old value is kept and restored once all the cases have run.
    const float previous = PixelSize;
    PixelSize = 0.1f; // hit pen 5 x 0.1 + 0.01 wide
    // Half the pen is 0.255. Cross at x = -0.2 lies within it of the box's left side, so it hits.
    // Triangle at y = -0.6 lies beyond it above the apex at (20, 0), so it misses.
    const HitCase cases[] = {
        {"Torus", 20, 13.5, true, "a press in the hole still selects the torus"},
        {"Cross", 1, 1, true, "an empty corner of the box"},
        {"Triangle", 1, 1, true, "outside the triangle, inside the box"},
        {"Cross", -0.2, 15, true, "just left of the left arm's edge"},
        {"Cross", -0.2, 2, false, "left of the box, no outline near"},
        {"Triangle", 20, -0.6, false, "above the apex, beyond half the pen"},
        {"Diamond", 41, 15, false, "beyond the right corner"},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + ": " + c.why);
        Placed placed(c.className, {0, 0, 40, 30});
        // The box sits at the origin, so own coordinates and box coordinates match.
        EXPECT_EQ(placed.block->HitTest(c.x, c.y), c.hit);
    }
    PixelSize = previous;
}

} // namespace
} // namespace kalvora
