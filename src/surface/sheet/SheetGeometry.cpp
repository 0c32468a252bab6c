/*
 * Fits a label sheet into a control and works out where each of its cells lands. layoutSheet
 * scales the sheet by the smaller of the width and height ratios, centres it, and stores every
 * cell rectangle row by row with the column count. cellAt reverses that order to turn a point back
 * into a 1-based row and column. acceptedStart clamps a start row or column, and turned exchanges
 * every horizontal quantity with its vertical one.
 */
#include "surface/sheet/SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kalvora::surface {

namespace {

// A grid read from a file may claim any count; beyond this many rows or columns the cells
// would be far below a pixel, so the picture lays out no more.
constexpr int MaxCellsAcross = 500;

// Nearest whole number, halves to the even neighbour.
int rounded(double value)
{
    return int(std::nearbyint(value));
}

// Each edge is scaled and rounded from its unscaled position on its own, so neighbours share no
// accumulated rounding. For example, with c = 0.5 and j = 1: left = 0.5 × (15 + 4 + 80) = 49.5,
// which rounds to 50, and right = 0.5 × (15 + 4 + 160) = 89.5, which rounds to 90, giving a width
// of 40.
QRect cellRect(const SheetGrid& g, double c, QPoint origin, int i, int j)
{
    const int left = rounded(c * (g.SolBosluk + j * g.YarayAralik + j * g.EtiketGenislik));
    const int top = rounded(c * (g.UstBosluk + i * g.DikeyAralik + i * g.EtiketYukseklik));
    const int right = rounded(c * (g.SolBosluk + j * g.YarayAralik + (j + 1) * g.EtiketGenislik));
    const int bottom = rounded(c * (g.UstBosluk + i * g.DikeyAralik + (i + 1) * g.EtiketYukseklik));
    return QRect(origin.x() + left, origin.y() + top, right - left, bottom - top);
}

} // namespace

SheetLayout layoutSheet(const SheetGrid& g, QSize control)
{
    SheetLayout layout;
    // A zero or negative sheet size would divide by zero below, so it gets the empty layout: scale
    // 0, no cells and 0 columns, where cellAt finds nothing.
    if (g.SayfaGenislik <= 0 || g.SayfaYukseklik <= 0)
        return layout;
    // The smaller ratio keeps the whole sheet inside the control. For example, the 140 × 198 hint
    // against 210 × 297 gives about 0.667 both ways, so the origin is (0, 0).
    const double c = std::min(control.width() / g.SayfaGenislik, control.height() / g.SayfaYukseklik);
    const QPoint origin(rounded((control.width() - g.SayfaGenislik * c) / 2),
                        rounded((control.height() - g.SayfaYukseklik * c) / 2));
    layout.scale = c;
    layout.sheet = QRect(origin, QSize(rounded(c * g.SayfaGenislik), rounded(c * g.SayfaYukseklik)));
    // Negative counts become 0 and give no cells.
    const int rows = std::clamp(g.Satir, 0, MaxCellsAcross), columns = std::clamp(g.Sutun, 0, MaxCellsAcross);
    layout.columns = columns;
    layout.cells.reserve(std::size_t(rows) * std::size_t(columns));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            layout.cells.push_back(cellRect(g, c, origin, i, j));
    return layout;
}

std::optional<GridCell> cellAt(const SheetLayout& layout, QPoint point)
{
    for (std::size_t k = 0; k < layout.cells.size(); ++k)
        if (layout.cells[k].contains(point))
            return GridCell{int(k) / layout.columns + 1, int(k) % layout.columns + 1};
    return std::nullopt;
}

int acceptedStart(int value, int count)
{
    // For example, acceptedStart(7, 6) gives 1, and with a count of 0 every value gives 1.
    return value < 1 || value > count ? 1 : value;
}

SheetGrid turned(const SheetGrid& grid)
{
    SheetGrid t = grid;
    std::swap(t.SayfaGenislik, t.SayfaYukseklik);
    std::swap(t.EtiketGenislik, t.EtiketYukseklik);
    std::swap(t.Satir, t.Sutun);
    std::swap(t.UstBosluk, t.SolBosluk);
    std::swap(t.DikeyAralik, t.YarayAralik);
    // Turning twice gives back the original grid.
    return t;
}

} // namespace kalvora::surface
