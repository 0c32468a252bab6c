#pragma once

// The ready-made figures of the gallery. Each is a block class of its own; three are drawn
// through their standard points, the rest through a fixed outline procedure.

#include "model/document/PointTypes.h"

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
    // The standard points one closed figure runs through; empty for the outline-procedure
    // classes, which take their outline from `findGalleryOutline`.
    std::span<const std::string_view> corners;
};

// Every gallery class in menu groups: arrows, basic shapes and stars, 3D shapes, pictograms,
// flowchart symbols.
std::span<const GalleryShape> galleryShapes();

} // namespace kalvora
