#pragma once

#include <QPointF>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::print {

// One label cell of a sheet, 1-based.
struct SheetCell {
    int row = 1;
    int column = 1;
    int pagesBegun = 0; // new sheets begun before this cell
};

// Walks the cells of the sheets row by row from the start cell. The start cell applies to the
// first sheet only; a start column beyond the last column moves to the next row, a start row
// beyond the last row leaves the first sheet blank (the walk resets only the row when it
// begins a sheet).
class SheetWalk {
public:
    SheetWalk(int rows, int columns, int startRow, int startColumn);
    explicit SheetWalk(const PaperOptions& paper);

    // A sheet without rows or columns has no cell at all.
    bool empty() const { return m_rows <= 0 || m_columns <= 0; }
    // The next cell to fill (not valid on an empty sheet).
    SheetCell next();

private:
    int m_rows, m_columns, m_row, m_column;
};

// Where a cell's label starts on the sheet, in millimetres: the margin less the printer
// offset, plus the pitch. The print run rounds the label size and the gap each to whole
// millimetres (halves to even) before multiplying; the preview takes them as they are.
enum class Pitch { RoundedMillimetres, Exact };
QPointF cellOrigin(const PaperOptions& paper, int row, int column, Pitch pitch);

} // namespace kalvora::print
