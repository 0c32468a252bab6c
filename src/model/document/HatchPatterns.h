#pragma once

// The 53 hatch fills as 8x8 cells of device pixels.

#include "model/document/Color.h"
#include "model/document/StyleTypes.h"

#include <QBrush>
#include <QImage>
#include <QTransform>

#include <array>
#include <cstdint>

namespace kalvora {

// One cell: row 0 is the top device row, bit 0x80 of a row its leftmost pixel, a set bit
// a pixel of the hatch lines. Shaded cells soften their thin diagonals: a set pixel takes
// sqrt(2) - 1/2 of the line colour, a clear pixel beside a set one in its row a quarter.
struct HatchCell {
    std::array<std::uint8_t, 8> rows;
    bool shaded;
};

const HatchCell& hatchCell(FillPatternType pattern);

// The cell painted in the line colour `fore` on the background colour `back`.
QImage hatchImage(FillPatternType pattern, Argb fore, Argb back);

// A brush that lays the cell on the device pixel grid, one cell pixel per device pixel,
// whatever the painter's world transform. Pass the painter's `deviceTransform()`; with the
// identity the cells follow the painter's coordinates instead (pixel-unit drawing).
QBrush hatchBrush(FillPatternType pattern, Argb fore, Argb back, const QTransform& deviceTransform = QTransform());

// `base` weighted against `over` by `share` (0..1), alpha weighting the colour channels.
Argb blendArgb(Argb base, Argb over, double share);

} // namespace kalvora
