#pragma once

// Fixed outlines of the gallery figures: closed figures of straight segments whose vertices are
// fractions of the block's width and height.

#include <QPainterPath>

#include <cstdint>
#include <span>
#include <string_view>

namespace kalvora {

// Extends `path` with the block's outline for a box of `width` x `height`.
using OutlineProcedure = void (*)(QPainterPath& path, float width, float height);

struct OutlineVertex {
    float x;
    float y;
};

struct Outline {
    // Every figure's vertices, figure after figure, in drawing order.
    std::span<const OutlineVertex> vertices;
    // The number of vertices of each figure. A figure closes back to its first vertex, so this
    // is also the number of its segments (a last vertex equal to the first adds a zero-length
    // closing segment).
    std::span<const std::uint16_t> figureSizes;
};

// Appends each figure of `outline` as a closed run of straight segments, scaled to the box.
void appendOutline(QPainterPath& path, const Outline& outline, float width, float height);

// The outline procedure of one fixed table.
template <const Outline& table> void traceOutline(QPainterPath& path, float width, float height)
{
    appendOutline(path, table, width, height);
}

struct NamedOutline {
    std::string_view className;
    const Outline* outline;
    OutlineProcedure procedure;
};

// The outlines of each menu family.
std::span<const NamedOutline> basicShapeOutlines();
std::span<const NamedOutline> arrowOutlines();
std::span<const NamedOutline> starOutlines();
std::span<const NamedOutline> solidOutlines();
std::span<const NamedOutline> pictogramOutlines();
std::span<const NamedOutline> deviceOutlines();
std::span<const NamedOutline> flowchartOutlines();

// The outline of the gallery class of that name; null for a class without one.
const NamedOutline* findGalleryOutline(std::string_view className);

} // namespace kalvora
