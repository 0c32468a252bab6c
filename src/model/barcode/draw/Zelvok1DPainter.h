#pragma once

#include "encoders/linear/TZelvok1D.h"

#include <QPainter>

namespace kalvora::draw {

struct ZelvokSize {
    double height = 0;
    double width = 0;
};

// The painter's coordinates are in a unit of `unitsPerInch` to the inch (25.4 for
// millimetres); the component's font size is in points and is converted with it.

// Valid Data: height BarHeight and the symbol's width. Invalid: the width of the error text
// and BarHeight minus its height. Empty Data: BarHeight and width 0.
ZelvokSize MeasureBarcode(QPainter& painter, const encoders::TZelvok1D& component, double unitsPerInch);

// Draws the bars (filled with BarColor) from (x, y), each module NarrowBarWidth wide and
// BarHeight high, and the human-readable line centred under them with its top at BarHeight;
// or, for invalid Data, "Wrong Data Format" centred in the box. Empty Data draws nothing.
void PaintBarcode(QPainter& painter, const encoders::TZelvok1D& component, double x, double y, double width,
                  double height, double unitsPerInch);

} // namespace kalvora::draw
