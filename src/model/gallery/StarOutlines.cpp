/*
 * Vertex tables for the star figures, each a single closed figure. starOutlines lists them by
 * class name with traceOutline procedures, and findGalleryOutline searches this family third.
 */
#include "model/gallery/Outline.h"

// Stars; the round star joins its four flat tips by curves bowed toward the centre.
// Vertices are fractions of the width and height, figure after figure.

namespace kalvora {

namespace {

// Tips alternate with inner corners, starting at the left tip (0, 0.378); the top tip is at
// (0.498, 0).
constexpr OutlineVertex fiveStarVertices[] = {
    {0, 0.378f},     {0.338f, 0.324f}, {0.498f, 0},      {0.658f, 0.324f}, {1, 0.378f},
    {0.755f, 0.64f}, {0.814f, 1},      {0.498f, 0.836f}, {0.186f, 1},      {0.241f, 0.64f},
};
constexpr std::uint16_t fiveStarFigures[] = {10};
constexpr Outline fiveStar{fiveStarVertices, fiveStarFigures};

// Tips sit at the bottom-left, top and bottom-right corners. The inner vertex between the two
// lower tips sits at (0.498, 0.904), close to the bottom edge.
constexpr OutlineVertex threeStarVertices[] = {
    {0, 1}, {0.313f, 0.54f}, {0.502f, 0}, {0.687f, 0.54f}, {1, 1}, {0.498f, 0.904f},
};
constexpr std::uint16_t threeStarFigures[] = {6};
constexpr Outline threeStar{threeStarVertices, threeStarFigures};

// Tips are at the middle of each side. Inner corners lie at 0.317 and 0.683 of the width and at
// 0.319 and 0.681 of the height.
constexpr OutlineVertex fourStarVertices[] = {
    {0, 0.5f}, {0.317f, 0.319f}, {0.498f, 0}, {0.683f, 0.319f},
    {1, 0.5f}, {0.683f, 0.681f}, {0.498f, 1}, {0.317f, 0.681f},
};
constexpr std::uint16_t fourStarFigures[] = {8};
constexpr Outline fourStar{fourStarVertices, fourStarFigures};

// The tips are the top, the bottom and the four points at x = 0 or 1 with y = 0.245 or 0.755. The
// inner vertices at (0.161, 0.502) and (0.839, 0.502) pinch the sides.
constexpr OutlineVertex sixStarVertices[] = {
    {0, 0.245f}, {0.327f, 0.245f}, {0.498f, 0}, {0.673f, 0.245f}, {1, 0.245f}, {0.839f, 0.502f},
    {1, 0.755f}, {0.673f, 0.755f}, {0.498f, 1}, {0.327f, 0.755f}, {0, 0.755f}, {0.161f, 0.502f},
};
constexpr std::uint16_t sixStarFigures[] = {12};
constexpr Outline sixStar{sixStarVertices, sixStarFigures};

// Tips are at the middle of each side and at (0.141, 0.141) and its mirror images. The inner
// vertices between them lie on the lines x or y = 0.141 and 0.859.
constexpr OutlineVertex eightStarVertices[] = {
    {0.141f, 0.141f}, {0.349f, 0.141f}, {0.498f, 0},      {0.647f, 0.141f}, {0.859f, 0.141f}, {0.859f, 0.355f},
    {1, 0.5f},        {0.859f, 0.645f}, {0.859f, 0.859f}, {0.647f, 0.859f}, {0.498f, 1},      {0.349f, 0.859f},
    {0.141f, 0.859f}, {0.141f, 0.649f}, {0, 0.5f},        {0.141f, 0.351f},
};
constexpr std::uint16_t eightStarFigures[] = {16};
constexpr Outline eightStar{eightStarVertices, eightStarFigures};

// Tips alternate with inner vertices, starting from the top tip (0.498, 0) and moving right.
constexpr OutlineVertex bigStarVertices[] = {
    {0.498f, 0}, {0.57f, 0.246f},  {0.759f, 0.0645f}, {0.691f, 0.31f}, {0.936f, 0.246f},  {0.759f, 0.427f},
    {1, 0.5f},   {0.759f, 0.573f}, {0.936f, 0.758f},  {0.691f, 0.69f}, {0.759f, 0.935f},  {0.57f, 0.758f},
    {0.498f, 1}, {0.426f, 0.758f}, {0.245f, 0.935f},  {0.309f, 0.69f}, {0.0643f, 0.758f}, {0.245f, 0.573f},
    {0, 0.5f},   {0.245f, 0.427f}, {0.0643f, 0.246f}, {0.309f, 0.31f}, {0.245f, 0.0645f}, {0.426f, 0.246f},
};
constexpr std::uint16_t bigStarFigures[] = {24};
constexpr Outline bigStar{bigStarVertices, bigStarFigures};

// Each of the four tips is flat, a short edge such as (0.478, 1) to (0.522, 1) at the bottom.
// Between two tips the inward-bowed curve is drawn as sixteen short segments. The first and last
// vertices are both (0.522, 1), so the closing segment has zero length.
constexpr OutlineVertex roundStarVertices[] = {
    {0.522f, 1},       {0.478f, 1},       {0.471f, 0.947f}, {0.461f, 0.897f},  {0.448f, 0.85f},   {0.432f, 0.806f},
    {0.413f, 0.765f},  {0.391f, 0.727f},  {0.365f, 0.693f}, {0.337f, 0.661f},  {0.306f, 0.633f},  {0.271f, 0.607f},
    {0.234f, 0.585f},  {0.193f, 0.566f},  {0.149f, 0.55f},  {0.103f, 0.537f},  {0.0528f, 0.527f}, {0, 0.52f},
    {0, 0.48f},        {0.0528f, 0.473f}, {0.103f, 0.463f}, {0.149f, 0.45f},   {0.193f, 0.434f},  {0.234f, 0.415f},
    {0.271f, 0.393f},  {0.306f, 0.367f},  {0.337f, 0.339f}, {0.365f, 0.307f},  {0.391f, 0.273f},  {0.413f, 0.235f},
    {0.432f, 0.194f},  {0.448f, 0.15f},   {0.461f, 0.103f}, {0.471f, 0.0532f}, {0.478f, 0},       {0.522f, 0},
    {0.529f, 0.0532f}, {0.539f, 0.103f},  {0.552f, 0.15f},  {0.568f, 0.194f},  {0.587f, 0.235f},  {0.609f, 0.273f},
    {0.635f, 0.307f},  {0.663f, 0.339f},  {0.694f, 0.367f}, {0.729f, 0.393f},  {0.766f, 0.415f},  {0.807f, 0.434f},
    {0.851f, 0.45f},   {0.897f, 0.463f},  {0.947f, 0.473f}, {1, 0.48f},        {1, 0.52f},        {0.947f, 0.527f},
    {0.897f, 0.537f},  {0.851f, 0.55f},   {0.807f, 0.566f}, {0.766f, 0.585f},  {0.729f, 0.607f},  {0.694f, 0.633f},
    {0.663f, 0.661f},  {0.635f, 0.693f},  {0.609f, 0.727f}, {0.587f, 0.765f},  {0.568f, 0.806f},  {0.552f, 0.85f},
    {0.539f, 0.897f},  {0.529f, 0.947f},  {0.522f, 1},
};
constexpr std::uint16_t roundStarFigures[] = {69};
constexpr Outline roundStar{roundStarVertices, roundStarFigures};

// The order here does not matter to findGalleryOutline, which matches by name.
constexpr NamedOutline outlines[] = {
    {"FiveStar", &fiveStar, &traceOutline<fiveStar>},    {"ThreeStar", &threeStar, &traceOutline<threeStar>},
    {"FourStar", &fourStar, &traceOutline<fourStar>},    {"SixStar", &sixStar, &traceOutline<sixStar>},
    {"EightStar", &eightStar, &traceOutline<eightStar>}, {"BigStar", &bigStar, &traceOutline<bigStar>},
    {"RoundStar", &roundStar, &traceOutline<roundStar>},
};

} // namespace

std::span<const NamedOutline> starOutlines()
{
    return outlines;
}

} // namespace kalvora
