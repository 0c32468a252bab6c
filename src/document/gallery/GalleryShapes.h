#pragma once

// The ready-made figures of the gallery. Each is a block class of its own that differs from
// the others only in its connection points and, once drawn, its fixed outline.

#include "document/PointTypes.h"

#include <span>
#include <string_view>

namespace kalvora {

struct GalleryPoint {
    PointKind kind;
    double x;
    double y;
};

struct GalleryShape {
    std::string_view className;
    // Added after the standard points, in the unit box of construction.
    std::span<const GalleryPoint> points;
};

// Every gallery class in menu groups: arrows, basic shapes and stars, 3D shapes, pictograms,
// flowchart symbols.
std::span<const GalleryShape> galleryShapes();

} // namespace kalvora
