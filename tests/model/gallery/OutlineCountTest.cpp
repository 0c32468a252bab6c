/*
 * Checks the figure and segment counts of every gallery class against a fixed table. Counts come
 * from the outline path for corner shapes and from the outline table's figure sizes for the
 * others. A second test walks each table outline through the path the block draws: a moveTo per
 * figure, the vertices scaled to a 40 x 20 box, then a return to the start. A last test shows that
 * a bare ProceduredBlock has no outline, draws nothing and is not a registered class.
 */
#include "GallerySupport.h"

#include "model/gallery/GalleryBlock.h"
#include "model/gallery/GalleryShapes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace kalvora {
namespace {

// Number of closed figures and number of segments, compared as a pair.
struct Counts {
    int figures = 0;
    int segments = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
    // Lets gtest print a mismatch as readable counts.
    friend void PrintTo(const Counts& c, std::ostream* os)
    {
        *os << c.figures << " figures, " << c.segments << " segments";
    }
};

// A figure of n vertices is closed back to its first vertex: n segments.
Counts countsOf(const Block& block)
{
    // In the path every moveTo starts a figure and every other element is one segment. Triangle's
    // row {1, 3} therefore means four elements: one moveTo and three others.
    if (const auto* corner = dynamic_cast<const CornerShape*>(&block)) {
        const QPainterPath path = corner->outlinePath();
        Counts c;
        for (int i = 0; i < path.elementCount(); ++i)
            c.figures += path.elementAt(i).isMoveTo();
        c.segments = path.elementCount() - c.figures;
        return c;
    }
    // A class with neither corners nor a table outline counts {0, 0}, which fails against every
    // row of the table.
    const NamedOutline* named = findGalleryOutline(block.classInfo().name);
    if (!named)
        return {};
    const auto sizes = named->outline->figureSizes;
    // Figures are the entries in figureSizes and segments are their sum. Pyramid's {2, 42} means
    // two figures whose sizes add up to 42.
    return {int(sizes.size()), std::accumulate(sizes.begin(), sizes.end(), 0)};
}

// One table row: class name, expected counts, and a note for the trace.
struct CountCase {
    const char* className;
    Counts expected;
    const char* source;
};

// Figure and segment counts of every gallery class, closing segments included.
const CountCase countCases[] = {
    {"Triangle", {1, 3}, "basic shapes: named points top, rightbottom, leftbottom"},
    {"RightTriangle", {1, 3}, "basic shapes: named points lefttop, rightbottom, leftbottom"},
    {"Diamond", {1, 4}, "basic shapes: named points top, right, bottom, left"},
    {"CurvedArrow", {1, 29}, "basic shapes and arrows: curved"},
    {"HalfCircle", {1, 26}, "basic shapes: chord, 24 arc segments, zero-length closing"},
    {"Pentagon", {1, 5}, "basic shapes: five given vertices"},
    {"Hexagon", {1, 6}, "basic shapes: six given vertices"},
    {"Heptagon", {1, 8}, "basic shapes: eight vertices, not seven"},
    {"Cross", {1, 12}, "basic shapes: twelve given vertices"},
    {"LineStar", {1, 15}, "basic shapes: five straight arms"},
    {"Arrow1", {1, 4}, "arrows: notched head"},
    {"Arrow2", {1, 14}, "arrows: double head"},
    {"Arrow3", {1, 7}, "arrows"},
    {"Arrow4", {1, 7}, "arrows"},
    {"Arrow5", {1, 9}, "arrows: swept-back head"},
    {"FiveStar", {1, 10}, "stars"},
    {"ThreeStar", {1, 6}, "stars"},
    {"FourStar", {1, 8}, "stars"},
    {"SixStar", {1, 12}, "stars"},
    {"EightStar", {1, 16}, "stars"},
    {"BigStar", {1, 24}, "stars: twelve points"},
    {"RoundStar", {1, 69}, "stars: four tips, four 16-segment curves, zero-length closing"},
    {"Pyramid", {2, 42}, "3D shapes"},
    {"Ladder", {4, 88}, "3D shapes"},
    {"Hex3D", {4, 63}, "3D shapes"},
    {"Mailbox", {2, 58}, "3D shapes"},
    {"Triangle3D", {2, 72}, "3D shapes"},
    {"Sector3D", {3, 60}, "3D shapes"},
    {"Cube", {3, 26}, "3D shapes"},
    {"Torus", {2, 84}, "3D shapes: outline and hole"},
    {"Cylinder", {4, 141}, "3D shapes"},
    {"Brush", {3, 91}, "pictograms"},
    {"Pen", {4, 55}, "pictograms"},
    {"Shears", {9, 294}, "pictograms"},
    {"Phone", {15, 243}, "pictograms: nine four-segment keys among them"},
    {"Paper", {3, 14}, "pictograms: folded corner first"},
    {"Recycled", {4, 145}, "pictograms"},
    {"Mouse", {3, 153}, "pictograms"},
    {"Printersekil", {7, 108}, "pictograms"},
    {"Hand", {2, 162}, "pictograms: outer and inner outline"},
    {"Keyboard", {8, 198}, "pictograms"},
    {"Computer", {10, 154}, "pictograms: monitor and base as two outer figures"},
    {"ChartDocument", {1, 19}, "flowchart"},
    {"ChartData", {1, 4}, "flowchart"},
    {"ChartDirectData", {1, 23}, "flowchart"},
    {"ChartSequentialData", {1, 34}, "flowchart"},
    {"ChartManualInput", {1, 4}, "flowchart"},
    {"ChartManualOperation", {1, 4}, "flowchart"},
    {"ChartOffPageRef", {1, 5}, "flowchart"},
    {"ChartStoredData", {1, 31}, "flowchart"},
    {"ChartPaperTape", {1, 28}, "flowchart"},
    {"ChartPreparation", {1, 6}, "flowchart"},
    {"ChartDisplay", {1, 27}, "flowchart"},
    {"ChartCard", {1, 5}, "flowchart"},
    {"ChartTerminator", {1, 27}, "flowchart"},
};

TEST(GalleryOutlineCounts, EveryClassHasItsFiguresAndSegments)
{
    // Compares only the number of rows with the number of gallery classes, so a class added
    // without a row fails here first.
    ASSERT_EQ(std::size(countCases), galleryShapes().size()) << "one row per gallery class";
    for (const CountCase& c : countCases) {
        SCOPED_TRACE(std::string(c.className) + " (" + c.source + ")");
        // The class name picks the block; the 40 x 20 box does not change the counts.
        testing::Placed placed(c.className, {0, 0, 40, 20});
        ASSERT_NE(placed.block, nullptr);
        EXPECT_EQ(countsOf(*placed.block), c.expected);
    }
}

// The path the block draws holds each table figure as one closed subpath, scaled to the box.
TEST(GalleryOutlineCounts, DrawnPathFollowsTheTable)
{
    // Table vertices are multiplied by the box size: (0.5, 0.25) becomes (20, 5).
    const float w = 40, h = 20;
    for (const GalleryShape& shape : galleryShapes()) {
        const NamedOutline* named = findGalleryOutline(shape.className);
        if (!named)
            continue;
        SCOPED_TRACE(std::string(shape.className));
        testing::Placed placed(std::string(shape.className).c_str(), {0, 0, w, h});
        // Classes with a table outline are drawn through ProceduredBlock::outlinePath.
        const QPainterPath path = static_cast<ProceduredBlock*>(placed.block)->outlinePath();
        EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
        int element = 0;
        // Index of the current figure's first vertex in the flat vertex list.
        std::size_t first = 0;
        for (const std::uint16_t size : named->outline->figureSizes) {
            auto figure = named->outline->vertices.subspan(first, size);
            first += size;
            const OutlineVertex& start = figure[0];
            // A last vertex equal to the first is dropped, because the path closes with its own
            // element back to the start. This is the zero-length closing segment noted in the
            // HalfCircle and RoundStar rows.
            if (size > 1 && figure.back().x == start.x && figure.back().y == start.y)
                figure = figure.first(size - 1); // the zero-length closing segment
            // Each figure must begin with a moveTo at the element reached so far.
            ASSERT_TRUE(path.elementAt(element).isMoveTo());
            for (const OutlineVertex& v : figure) {
                ASSERT_LT(element, path.elementCount());
                // Exact comparison: the path must hold the scaled table values themselves, not
                // values computed again.
                EXPECT_EQ(QPointF(path.elementAt(element)), QPointF(v.x * w, v.y * h));
                ++element;
            }
            // closeSubpath returns to the start.
            ASSERT_LT(element, path.elementCount());
            EXPECT_EQ(QPointF(path.elementAt(element)), QPointF(start.x * w, start.y * h));
            ++element;
        }
        // The path must not hold elements beyond the table's figures.
        EXPECT_EQ(element, path.elementCount());
    }
}

TEST(GalleryOutlineCounts, PlainProceduredBlockHasNoOutline)
{
    // A default ProceduredBlock has no OutlineProc, so its path is empty. Painting it into a 2 x 2
    // image at 8 pixels per unit leaves no ink.
    ProceduredBlock plain;
    EXPECT_EQ(plain.OutlineProc, nullptr);
    EXPECT_TRUE(plain.outlinePath().isEmpty());
    EXPECT_EQ(testing::inkBounds(testing::paintBlock(plain, 8, {2, 2})), QRect());
    EXPECT_EQ(findBlockClass("ProceduredBlock"), nullptr);
}

} // namespace
} // namespace kalvora
