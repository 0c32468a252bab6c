/*
 * Gathers the dark squares a two-dimensional encoder reports through fillModule and turns them
 * into one DrawnSymbol. The first module's side sets the grid pitch, the bounding box of all
 * squares sets the matrix size, and each square is rounded onto its cell.
 */
#include "model/barcode/capture/ModuleGrid.h"

#include <algorithm>
#include <cmath>

namespace kalvora {

void ModuleGrid::fillModule(double x, double y, double side)
{
    modules_.push_back({x, y, side});
}

DrawnSymbol ModuleGrid::symbol(const QString& symbology, const QString& content) const
{
    DrawnSymbol s;
    s.symbology = symbology;
    s.content = content;
    // With no modules, or a first side that is zero, negative or NaN, the symbol keeps its names
    // but gets no matrix or area.
    if (modules_.empty() || !(modules_.front().side > 0))
        return s;
    const double side = modules_.front().side;
    double left = modules_.front().x, top = modules_.front().y, right = left, bottom = top;
    for (const Module& m : modules_) {
        left = std::min(left, m.x);
        top = std::min(top, m.y);
        right = std::max(right, m.x + m.side);
        bottom = std::max(bottom, m.y + m.side);
    }
    // Rounding absorbs drift in the reported positions: with side 0.5 and a span of 10.49, 20.98
    // rounds to 21 columns.
    const int columns = int(std::lround((right - left) / side));
    const int rows = int(std::lround((bottom - top) / side));
    s.modules = encoders::BitMatrix(columns, rows);
    for (const Module& m : modules_) {
        const int c = int(std::lround((m.x - left) / side)), r = int(std::lround((m.y - top) / side));
        if (c >= 0 && r >= 0 && c < columns && r < rows)
            s.modules.set(c, r, true);
    }
    s.module = QSizeF(side, side);
    s.area = QRectF(left, top, columns * side, rows * side);
    return s;
}

} // namespace kalvora
