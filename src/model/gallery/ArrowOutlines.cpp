/*
 * Vertex tables for the arrow figures, each wrapped in an Outline with its figure sizes and listed
 * by class name with a traceOutline procedure. arrowOutlines hands that list to
 * findGalleryOutline, where the gallery block classes get their procedure. Every arrow here is one
 * closed figure.
 */
#include "model/gallery/Outline.h"

// Arrows; the curved arrow bends its shaft up to the top side.
// Vertices are fractions of the width and height, figure after figure.

namespace kalvora {

namespace {

// A left-pointing head with a notched back: the tip is at (0, 0.5), the barbs sit at the right
// corners, and the notch reaches in to x = 0.677.
constexpr OutlineVertex arrow1Vertices[] = {
    {1, 1},
    {0, 0.5f},
    {1, 0},
    {0.677f, 0.5f},
};
constexpr std::uint16_t arrow1Figures[] = {4};
constexpr Outline arrow1{arrow1Vertices, arrow1Figures};

// A vertical arrow with heads at both ends, tips at (0.497, 0) and (0.497, 1), and a shaft from x
// = 0.392 to 0.608.
constexpr OutlineVertex arrow2Vertices[] = {
    {0.392f, 0.21f}, {0, 0.435f}, {0, 0.282f}, {0.497f, 0}, {1, 0.286f}, {1, 0.435f}, {0.608f, 0.21f},
    {0.608f, 0.79f}, {1, 0.565f}, {1, 0.714f}, {0.497f, 1}, {0, 0.718f}, {0, 0.565f}, {0.392f, 0.79f},
};
constexpr std::uint16_t arrow2Figures[] = {14};
constexpr Outline arrow2{arrow2Vertices, arrow2Figures};

// A left-pointing arrow whose head runs from x = 0 to 0.514; the shaft fills 0.391 to 0.609 of the
// height out to the right edge.
constexpr OutlineVertex arrow3Vertices[] = {
    {0, 0.5f}, {0.514f, 0}, {0.514f, 0.391f}, {1, 0.391f}, {1, 0.609f}, {0.514f, 0.609f}, {0.514f, 1},
};
constexpr std::uint16_t arrow3Figures[] = {7};
constexpr Outline arrow3{arrow3Vertices, arrow3Figures};

constexpr OutlineVertex arrow4Vertices[] = {
    {0, 0.504f}, {0.289f, 0}, {0.289f, 0.178f}, {1, 0.178f}, {1, 0.822f}, {0.289f, 0.822f}, {0.289f, 1},
};
constexpr std::uint16_t arrow4Figures[] = {7};
constexpr Outline arrow4{arrow4Vertices, arrow4Figures};

constexpr OutlineVertex arrow5Vertices[] = {
    {0, 0.5f},   {0.42f, 0},       {0.666f, 0}, {0.334f, 0.391f}, {1, 0.391f},
    {1, 0.609f}, {0.334f, 0.609f}, {0.666f, 1}, {0.42f, 1},
};
constexpr std::uint16_t arrow5Figures[] = {9};
constexpr Outline arrow5{arrow5Vertices, arrow5Figures};

// The tip is at (0, 0.571). The shaft leaves the head at x = 0.293, and its two edges rise in
// short segments to the top side, where they end between x = 0.94 and 1.
constexpr OutlineVertex curvedArrowVertices[] = {
    {0, 0.571f},      {0.293f, 0.143f}, {0.293f, 0.354f}, {0.699f, 0.354f}, {0.739f, 0.353f}, {0.778f, 0.348f},
    {0.815f, 0.335f}, {0.854f, 0.313f}, {0.888f, 0.284f}, {0.912f, 0.248f}, {0.931f, 0.184f}, {0.939f, 0.117f},
    {0.94f, 0.0497f}, {0.94f, 0},       {1, 0},           {1, 0.317f},      {0.999f, 0.381f}, {0.995f, 0.446f},
    {0.985f, 0.51f},  {0.968f, 0.571f}, {0.947f, 0.618f}, {0.92f, 0.662f},  {0.887f, 0.701f}, {0.847f, 0.733f},
    {0.777f, 0.766f}, {0.7f, 0.784f},   {0.622f, 0.789f}, {0.293f, 0.789f}, {0.293f, 1},
};
constexpr std::uint16_t curvedArrowFigures[] = {29};
constexpr Outline curvedArrow{curvedArrowVertices, curvedArrowFigures};

constexpr NamedOutline outlines[] = {
    {"Arrow1", &arrow1, &traceOutline<arrow1>}, {"Arrow2", &arrow2, &traceOutline<arrow2>},
    {"Arrow3", &arrow3, &traceOutline<arrow3>}, {"Arrow4", &arrow4, &traceOutline<arrow4>},
    {"Arrow5", &arrow5, &traceOutline<arrow5>}, {"CurvedArrow", &curvedArrow, &traceOutline<curvedArrow>},
};

} // namespace

std::span<const NamedOutline> arrowOutlines()
{
    return outlines;
}

} // namespace kalvora
