/*
 * Vertex tables for the half circle, the polygons, the cross and the line star, each one closed
 * figure named by class and given a traceOutline procedure. basicShapeOutlines is the first family
 * findGalleryOutline searches.
 */
#include "model/gallery/Outline.h"

// Basic shapes: the half ellipse and the regular and cross figures.
// Vertices are fractions of the width and height, figure after figure.

namespace kalvora {

namespace {

// The straight side runs down x = 1, and the curve bulges out to (0, 0.5) as short straight
// segments. The table starts and ends at (1, 0), so the closing segment has zero length.
constexpr OutlineVertex halfCircleVertices[] = {
    {1, 0},
    {1, 1},
    {0.874f, 0.996f},
    {0.75f, 0.984f},
    {0.624f, 0.963f},
    {0.505f, 0.934f},
    {0.394f, 0.898f},
    {0.294f, 0.854f},
    {0.207f, 0.804f},
    {0.133f, 0.754f},
    {0.0756f, 0.691f},
    {0.0338f, 0.629f},
    {0.0085f, 0.565f},
    {0, 0.5f},
    {0.0156f, 0.411f},
    {0.0453f, 0.351f},
    {0.0902f, 0.292f},
    {0.149f, 0.237f},
    {0.222f, 0.186f},
    {0.307f, 0.139f},
    {0.403f, 0.0988f},
    {0.509f, 0.0645f},
    {0.622f, 0.0371f},
    {0.742f, 0.0161f},
    {0.869f, 0.00428f},
    {1, 0},
};
constexpr std::uint16_t halfCircleFigures[] = {26};
constexpr Outline halfCircle{halfCircleVertices, halfCircleFigures};

// Vertices stretch with the box, so these polygons look regular only in a box of fitting
// proportions. Here the top vertex is (0.498, 0) and the widest points lie at y = 0.382.
constexpr OutlineVertex pentagonVertices[] = {
    {0, 0.382f}, {0.498f, 0}, {1, 0.382f}, {0.81f, 1}, {0.19f, 1},
};
constexpr std::uint16_t pentagonFigures[] = {5};
constexpr Outline pentagon{pentagonVertices, pentagonFigures};

constexpr OutlineVertex hexagonVertices[] = {
    {0, 0.5f}, {0.249f, 0}, {0.751f, 0}, {1, 0.5f}, {0.751f, 1}, {0.249f, 1},
};
constexpr std::uint16_t hexagonFigures[] = {6};
constexpr Outline hexagon{hexagonVertices, hexagonFigures};

constexpr OutlineVertex heptagonVertices[] = {
    {0, 0.5f}, {0.145f, 0.145f}, {0.498f, 0}, {0.855f, 0.149f},
    {1, 0.5f}, {0.855f, 0.855f}, {0.498f, 1}, {0.145f, 0.855f},
};
constexpr std::uint16_t heptagonFigures[] = {8};
constexpr Outline heptagon{heptagonVertices, heptagonFigures};

// A plus sign traced from the inner top-left corner. The arm edges lie near x = 0.32 and 0.68 and
// at y = 0.325 and 0.675.
constexpr OutlineVertex crossVertices[] = {
    {0.323f, 0.325f}, {0.323f, 0}, {0.677f, 0}, {0.677f, 0.325f}, {1, 0.325f}, {1, 0.675f},
    {0.673f, 0.675f}, {0.673f, 1}, {0.323f, 1}, {0.323f, 0.675f}, {0, 0.675f}, {0, 0.325f},
};
constexpr std::uint16_t crossFigures[] = {12};
constexpr Outline cross{crossVertices, crossFigures};

constexpr OutlineVertex lineStarVertices[] = {
    {0, 0.469f},     {0.0637f, 0.255f}, {0.39f, 0.368f}, {0.39f, 0},       {0.61f, 0},
    {0.61f, 0.368f}, {0.936f, 0.255f},  {1, 0.464f},     {0.669f, 0.577f}, {0.873f, 0.87f},
    {0.701f, 1},     {0.498f, 0.703f},  {0.299f, 1},     {0.127f, 0.87f},  {0.331f, 0.577f},
};
constexpr std::uint16_t lineStarFigures[] = {15};
constexpr Outline lineStar{lineStarVertices, lineStarFigures};

constexpr NamedOutline outlines[] = {
    {"HalfCircle", &halfCircle, &traceOutline<halfCircle>},
    {"Pentagon", &pentagon, &traceOutline<pentagon>},
    {"Hexagon", &hexagon, &traceOutline<hexagon>},
    {"Heptagon", &heptagon, &traceOutline<heptagon>},
    {"Cross", &cross, &traceOutline<cross>},
    {"LineStar", &lineStar, &traceOutline<lineStar>},
};

} // namespace

std::span<const NamedOutline> basicShapeOutlines()
{
    return outlines;
}

} // namespace kalvora
