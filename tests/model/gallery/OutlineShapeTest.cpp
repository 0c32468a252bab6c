/*
 * Checks the outline tables themselves in their unit square, without placing a block. Figures are
 * cut from the flat vertex list by figureSizes. The outer figures, usually just the first, must
 * span exactly 0 to 1 both ways and hold every vertex of the other figures. Listed vertices must
 * appear in the stated figure. A class must have a table outline exactly when it has no corners.
 */
#include "model/gallery/GalleryShapes.h"
#include "model/gallery/Outline.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kalvora {
namespace {

// Splits the flat vertex list into one polygon per figure: sizes {3, 5} take vertices 0 to 2, then
// 3 to 7.
std::vector<QPolygonF> figuresOf(const Outline& outline)
{
    std::vector<QPolygonF> figures;
    std::size_t first = 0;
    for (const std::uint16_t size : outline.figureSizes) {
        QPolygonF figure;
        for (const OutlineVertex& v : outline.vertices.subspan(first, size))
            figure << QPointF(v.x, v.y);
        figures.push_back(figure);
        first += size;
    }
    return figures;
}

// The figures that together make the silhouette: the first one, but two for the phone (handset
// and body) and the computer (monitor and base); the paper draws its folded corner first.
std::vector<std::size_t> outerFigures(std::string_view className)
{
    if (className == "Phone" || className == "Computer")
        return {0, 1};
    if (className == "Paper")
        return {1};
    return {0};
}

// Every class with a table outline is checked; corner shapes have none and are skipped.
TEST(GalleryOutlineShape, OuterFiguresSpanTheBoxAndHoldTheInnerOnes)
{
    for (const GalleryShape& shape : galleryShapes()) {
        const NamedOutline* named = findGalleryOutline(shape.className);
        if (!named)
            continue;
        SCOPED_TRACE(std::string(shape.className));
        const std::vector<QPolygonF> figures = figuresOf(*named->outline);
        const std::vector<std::size_t> outer = outerFigures(shape.className);
        QPainterPath silhouette;
        QRectF span;
        // Each outer figure is closed and united into one silhouette; their joint bounding box is
        // collected alongside.
        for (std::size_t i : outer) {
            QPainterPath one;
            one.addPolygon(figures[i]);
            one.closeSubpath();
            silhouette = silhouette.united(one);
            span = span.united(figures[i].boundingRect());
        }
        // Exact equality: the outer figures must touch 0 and 1 on both axes.
        EXPECT_EQ(span, QRectF(0, 0, 1, 1));
        // Inner vertices lie inside the silhouette or on its edge.
        QPainterPathStroker edge;
        // A band 0.003 wide on each side of the silhouette's edge, so vertices lying on the edge
        // count as inside.
        edge.setWidth(0.006);
        const QPainterPath reach = silhouette.united(edge.createStroke(silhouette));
        for (std::size_t i = 0; i < figures.size(); ++i) {
            // Outer figures are skipped; only inner figures are tested against the silhouette.
            if (std::find(outer.begin(), outer.end(), i) != outer.end())
                continue;
            for (QPointF p : figures[i])
                EXPECT_TRUE(reach.contains(p)) << "figure " << i << " vertex " << p.x() << ", " << p.y();
        }
    }
}

// A vertex that must appear in a given figure of a class's outline, with a note for the trace.
struct VertexCase {
    const char* className;
    std::size_t figure;
    double x, y;
    const char* source;
};

// Vertices the outlines must pass through.
const VertexCase givenVertices[] = {
    {"CurvedArrow", 0, 0.815, 0.335, "inner edge of the bend"},
    {"CurvedArrow", 0, 0.94, 0.0497, "inner edge of the bend, top"},
    {"CurvedArrow", 0, 0.847, 0.733, "outer edge of the bend"},
    {"HalfCircle", 0, 0.75, 0.984, "arc point"},
    {"HalfCircle", 0, 0.133, 0.754, "arc point"},
    {"HalfCircle", 0, 0.0156, 0.411, "arc point"},
    {"HalfCircle", 0, 0.742, 0.0161, "arc point"},
    {"RoundStar", 0, 0.337, 0.661, "curve between the bottom and left tips"},
    {"RoundStar", 0, 0.663, 0.339, "curve between the top and right tips"},
    {"Pyramid", 1, 0.0677, 0.706, "left face"},
    {"Triangle3D", 1, 0.566, 0.0573, "side face"},
    {"Cube", 1, 0.502, 0.0577, "top face"},
    {"Cube", 2, 0.0699, 0.719, "left face"},
    {"ChartDocument", 0, 0.767, 0.707, "wave crest"},
    {"ChartDocument", 0, 0.256, 1, "wave trough"},
    {"ChartDirectData", 0, 1, 0.495, "right bulge"},
    {"ChartDirectData", 0, 0, 0.495, "left bulge"},
    {"ChartSequentialData", 0, 0.497, 0, "top of the circle"},
    {"ChartSequentialData", 0, 0.883, 0.84, "where the tail leaves the circle"},
    {"ChartStoredData", 0, 0.839, 0.5, "right side curving inward"},
    {"ChartPaperTape", 0, 0.277, 0.194, "top wave"},
    {"ChartPaperTape", 0, 0.821, 0.806, "bottom wave"},
    {"ChartDisplay", 0, 1, 0.528, "right bulge"},
    {"ChartDisplay", 0, 0, 0.5, "blunt point"},
    {"ChartTerminator", 0, 1, 0.5, "right end"},
};

// A listed vertex matches any vertex of its figure within 1e-6 on each axis; the order of vertices
// does not matter.
TEST(GalleryOutlineShape, PassesThroughTheGivenVertices)
{
    for (const VertexCase& c : givenVertices) {
        SCOPED_TRACE(std::string(c.className) + ": " + c.source);
        const NamedOutline* named = findGalleryOutline(c.className);
        ASSERT_NE(named, nullptr);
        const std::vector<QPolygonF> figures = figuresOf(*named->outline);
        // A figure index beyond the outline's figures ends the test.
        ASSERT_LT(c.figure, figures.size());
        const QPointF wanted(c.x, c.y);
        const bool found = std::any_of(figures[c.figure].begin(), figures[c.figure].end(), [&](QPointF p) {
            return std::abs(p.x() - wanted.x()) < 1e-6 && std::abs(p.y() - wanted.y()) < 1e-6;
        });
        EXPECT_TRUE(found);
    }
}

TEST(GalleryOutlineShape, EveryProcedureClassHasAnOutline)
{
    for (const GalleryShape& shape : galleryShapes()) {
        SCOPED_TRACE(std::string(shape.className));
        // Corner shapes such as Triangle have corners and no table outline; every other gallery
        // class needs an outline.
        EXPECT_EQ(findGalleryOutline(shape.className) != nullptr, shape.corners.empty());
    }
    EXPECT_EQ(findGalleryOutline("Arrow"), nullptr); // "Ok 1" is the plain arrow block
}

} // namespace
} // namespace kalvora
