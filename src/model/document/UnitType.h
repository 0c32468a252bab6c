#pragma once

#include <cstdint>

namespace kalvora {

// The unit in which a document keeps every coordinate and length.
enum class UnitType : std::uint8_t { Inch = 0, Pt = 1, Pixel = 2, Millimeter = 3, Centimeter = 4 };

// The length of one inch in the unit. Centimeter counts as Millimeter, and so does any
// ordinal outside the enumeration. Pixel is a 96-dpi screen pixel.
double unitsPerInch(UnitType unit);

// A length in another unit, rounded to single precision on the way exactly as a pair of
// single-precision page transforms would round it (device = a 96-dpi screen).
double ConvertLength(UnitType from, UnitType to, double value);

} // namespace kalvora
