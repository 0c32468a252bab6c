/*
 * Steps through the label cells of successive sheets and places each one on the page. next loops,
 * wrapping a column past the last into the next row and a row past the last into a new sheet,
 * until it lands on a real cell, and it counts the sheets begun on the way. cellOrigin adds whole
 * pitches to the margin less the printer offset.
 */
#include "print/SheetWalk.h"

#include "model/document/PaperOptions.h"

#include <algorithm>
#include <cmath>

namespace kalvora::print {

SheetWalk::SheetWalk(int rows, int columns, int startRow, int startColumn)
    : m_rows(rows), m_columns(columns), m_row(std::max(1, startRow)), m_column(std::max(1, startColumn))
{}

SheetWalk::SheetWalk(const PaperOptions& paper)
    : SheetWalk(paper.EtiketSatir, paper.EtiketSutun, paper.BaslangicSatir, paper.BaslangicSutun)
{}

SheetCell SheetWalk::next()
{
    SheetCell cell;
    // Example: 2 rows by 3 columns, starting at row 2, column 4. Column 4 wraps to row 3, and row
    // 3 starts a new sheet, so the first cell is (1, 1) with pagesBegun 1.
    for (;;) {
        if (m_column > m_columns) {
            m_column = 1;
            ++m_row;
        } else if (m_row > m_rows) {
            m_row = 1;
            ++cell.pagesBegun;
        } else {
            cell.row = m_row;
            cell.column = m_column++;
            return cell;
        }
    }
}

namespace {

double step(double length, Pitch pitch)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return pitch == Pitch::Exact ? length : std::nearbyint(length); // default rounding: halves to even
}

} // namespace

QPointF cellOrigin(const PaperOptions& paper, int row, int column, Pitch pitch)
{
    // Example: margin 5, printer margin 2, width 30, gap 2.5, rounded pitch, column 3: 3 + 2 × 30
    // + 2 × 2 = 67.
    const double x = (paper.SolBosluk - paper.YaziciSolBosluk) + (column - 1) * step(paper.Width, pitch)
                     + (column - 1) * step(paper.EtiketYatayAralik, pitch);
    const double y = (paper.UstBosluk - paper.YaziciUstBosluk) + (row - 1) * step(paper.Height, pitch)
                     + (row - 1) * step(paper.EtiketDikeyAralik, pitch);
    return {x, y};
}

} // namespace kalvora::print
