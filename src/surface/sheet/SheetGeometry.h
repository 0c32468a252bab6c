#pragma once

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace kalvora::surface {

// The sheet as the sheet picture draws it: label cells on a sheet, lengths in the document unit.
struct SheetGrid {
    double EtiketGenislik = 80;
    double EtiketYukseklik = 40;
    double YarayAralik = 4; // horizontal gap between cells
    double DikeyAralik = 4; // vertical gap between cells
    double SolBosluk = 15;
    double UstBosluk = 15;
    int Satir = 6;
    int Sutun = 2;
    double SayfaGenislik = 210;
    double SayfaYukseklik = 297;
};

// A cell of the grid, 1-based.
struct GridCell {
    int row = 1;
    int column = 1;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where the sheet and its cells land on a control of the given size: the sheet scaled to fit
// and centred, every cell relative to the sheet's corner. A rectangle holds its left and top
// edges and stops short of its right and bottom edges. Cells row by row.
struct SheetLayout {
    double scale = 0; // pixels per document unit
    QRect sheet;
    std::vector<QRect> cells;
    int columns = 0;
};

SheetLayout layoutSheet(const SheetGrid& grid, QSize control);

// The first cell, searched row by row, whose rectangle holds the point; none outside every cell.
std::optional<GridCell> cellAt(const SheetLayout& layout, QPoint point);

// A start row or column as the picture accepts it: 1 when below 1 or beyond the count.
int acceptedStart(int value, int count);

// The grid turned a quarter: sheet, label, rows and columns, margins and gaps exchanged.
SheetGrid turned(const SheetGrid& grid);

} // namespace kalvora::surface
