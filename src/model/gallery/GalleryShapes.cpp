/*
 * Holds the table behind galleryShapes: one GalleryShape per gallery class, in menu order. Three
 * entries carry extra points and the names of the points their outline runs through. The rest are
 * built by procedured with empty spans and take their outline by class name. An entry's position
 * in the table is the shape index GalleryBlock uses for both its class and the block it makes.
 */
#include "model/gallery/GalleryShapes.h"

#include <array>

namespace kalvora {

namespace {

using K = PointKind;

// Snap points at the three corners of a triangle in the unit box, then the centre as a block snap
// point.
constexpr std::array<GalleryPoint, 4> triangle{
    {{K::pkSnapPoint, 0, 1}, {K::pkSnapPoint, 0.5, 0}, {K::pkSnapPoint, 1, 1}, {K::pkBlockSnapPoint, 0.5, 0.5}}};
constexpr std::array<GalleryPoint, 4> rightTriangle{
    {{K::pkSnapPoint, 0, 0}, {K::pkSnapPoint, 1, 1}, {K::pkSnapPoint, 0, 1}, {K::pkBlockSnapPoint, 0.5, 0.5}}};
constexpr std::array<GalleryPoint, 5> diamond{{{K::pkSnapPoint, 0.5, 0},
                                               {K::pkSnapPoint, 1, 0.5},
                                               {K::pkSnapPoint, 0.5, 1},
                                               {K::pkSnapPoint, 0, 0.5},
                                               {K::pkBlockSnapPoint, 0.5, 0.5}}};

// Names of points looked up on the block, in the order the closed outline visits them.
constexpr std::array<std::string_view, 3> triangleCorners{"top", "rightbottom", "leftbottom"};
constexpr std::array<std::string_view, 3> rightTriangleCorners{"lefttop", "rightbottom", "leftbottom"};
constexpr std::array<std::string_view, 4> diamondCorners{"top", "right", "bottom", "left"};

// The outline-procedure classes add their centre snap point themselves.
constexpr GalleryShape procedured(std::string_view name)
{
    // Empty corners are what send newGalleryBlock to OutlineShape.
    return {name, {}, {}};
}

// Reordering or inserting entries shifts every later shape index, and with it the class
// galleryClassInfo returns for that index.
constexpr std::array shapes{
    // Arrows.
    procedured("Arrow1"),
    procedured("Arrow2"),
    procedured("Arrow3"),
    procedured("Arrow4"),
    procedured("Arrow5"),
    procedured("CurvedArrow"),
    // Basic shapes and stars.
    GalleryShape{"Triangle", triangle, triangleCorners},
    GalleryShape{"RightTriangle", rightTriangle, rightTriangleCorners},
    GalleryShape{"Diamond", diamond, diamondCorners},
    procedured("HalfCircle"),
    procedured("Pentagon"),
    procedured("Hexagon"),
    procedured("Heptagon"),
    procedured("Cross"),
    procedured("LineStar"),
    procedured("ThreeStar"),
    procedured("FourStar"),
    procedured("FiveStar"),
    procedured("SixStar"),
    procedured("EightStar"),
    procedured("BigStar"),
    procedured("RoundStar"),
    // 3D shapes.
    procedured("Pyramid"),
    procedured("Ladder"),
    procedured("Hex3D"),
    procedured("Mailbox"),
    procedured("Triangle3D"),
    procedured("Sector3D"),
    procedured("Cube"),
    procedured("Torus"),
    procedured("Cylinder"),
    // Pictograms.
    procedured("Brush"),
    procedured("Pen"),
    procedured("Shears"),
    procedured("Phone"),
    procedured("Paper"),
    procedured("Recycled"),
    procedured("Mouse"),
    procedured("Printersekil"),
    procedured("Hand"),
    procedured("Keyboard"),
    procedured("Computer"),
    // Flowchart symbols.
    procedured("ChartDocument"),
    procedured("ChartData"),
    procedured("ChartDirectData"),
    procedured("ChartSequentialData"),
    procedured("ChartManualInput"),
    procedured("ChartManualOperation"),
    procedured("ChartOffPageRef"),
    procedured("ChartDisplay"),
    procedured("ChartStoredData"),
    procedured("ChartPaperTape"),
    procedured("ChartPreparation"),
    procedured("ChartCard"),
    procedured("ChartTerminator"),
};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const GalleryShape> galleryShapes()
{
    return shapes;
}

} // namespace kalvora
