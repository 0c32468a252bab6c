/*
 * Checks SheetWalk's order of label cells and cellOrigin's cell positions against case tables. The
 * walk helper drives one SheetWalk through next() and turns each answer into a (page, row, column)
 * triple. The origin cases compare the rounded-millimetre pitch used for printing with the exact
 * pitch used for preview.
 */
#include "print/SheetWalk.h"

#include "model/document/PaperOptions.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace kalvora::print {
namespace {

using Cell = std::tuple<int, int, int>; // page, row, column

// The page number is kept here, not in SheetWalk: it starts at 1 and grows by each cell's
// pagesBegun, so a start at row 7 of a 6-row sheet puts the first label on page 2.
std::vector<Cell> walk(int rows, int columns, int startRow, int startColumn, int labels)
{
    SheetWalk w(rows, columns, startRow, startColumn);
    std::vector<Cell> cells;
    int page = 1;
    for (int i = 0; i < labels; ++i) {
        const SheetCell c = w.next();
        page += c.pagesBegun;
        cells.emplace_back(page, c.row, c.column);
    }
    return cells;
}

struct WalkCase {
    int startRow, startColumn, labels;
    std::vector<Cell> expected;
    const char* source;
};

TEST(SheetWalk, CellsOfA6By2Sheet)
{
    // Every case walks a 6 x 2 sheet of 12 cells: a start column past 2 moves to column 1 of the
    // next row, and a start row past 6 leaves sheet 1 blank but keeps the start column.
    const WalkCase cases[] = {
        {1, 1, 5, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 1}}, "5 labels from (1,1): one page"},
        {6, 2, 3, {{1, 6, 2}, {2, 1, 1}, {2, 1, 2}}, "start (6,2): last cell, then row 1 of sheet 2"},
        {7, 2, 2, {{2, 1, 2}, {2, 2, 1}}, "start (7,2): sheet 1 blank, start column kept"},
        {1, 3, 2, {{1, 2, 1}, {1, 2, 2}}, "start column beyond the sheet: next row"},
        {1,
         1,
         13,
         {{1, 1, 1},
          {1, 1, 2},
          {1, 2, 1},
          {1, 2, 2},
          {1, 3, 1},
          {1, 3, 2},
          {1, 4, 1},
          {1, 4, 2},
          {1, 5, 1},
          {1, 5, 2},
          {1, 6, 1},
          {1, 6, 2},
          {2, 1, 1}},
         "13 labels: 12 + 1"},
    };
    for (const WalkCase& c : cases)
        EXPECT_EQ(walk(6, 2, c.startRow, c.startColumn, c.labels), c.expected) << c.source;
}

TEST(SheetWalk, SheetWithoutRowsOrColumnsIsEmpty)
{
    // A sheet with zero rows or zero columns has no cells; 1 x 1 is the smallest sheet that is not
    // empty.
    EXPECT_TRUE(SheetWalk(0, 2, 1, 1).empty());
    EXPECT_TRUE(SheetWalk(6, 0, 1, 1).empty());
    EXPECT_FALSE(SheetWalk(1, 1, 1, 1).empty());
}

struct PitchCase {
    double width, gap, margin;
    Pitch pitch;
    double columns[3];
    const char* source;
};

TEST(SheetWalk, CellOrigins)
{
    // Column n starts at margin + (n - 1) x pitch: printing takes 63.5 + 2.5 as 64 + 2 = 66,
    // giving 7.2, 73.2, 139.2, while preview keeps 63.4 + 2.4 = 65.8, giving 73.0 and 138.8.
    const PitchCase cases[] = {
        {63.5, 2.5, 7.2, Pitch::RoundedMillimetres, {7.2, 73.2, 139.2}, "print: 63.5 -> 64, 2.5 -> 2"},
        {63.5, 2.5, 7.2, Pitch::Exact, {7.2, 73.2, 139.2}, "preview: exact 66"},
        {63.4, 2.4, 7.2, Pitch::RoundedMillimetres, {7.2, 72.2, 137.2}, "print: 63 + 2"},
        {63.4, 2.4, 7.2, Pitch::Exact, {7.2, 73.0, 138.8}, "preview: 65.8"},
    };
    for (const PitchCase& c : cases) {
        PaperOptions paper;
        paper.Width = c.width;
        paper.EtiketYatayAralik = c.gap;
        paper.SolBosluk = c.margin;
        paper.UstBosluk = 3;
        paper.YaziciUstBosluk = 1;
        for (int column = 1; column <= 3; ++column) {
            const QPointF origin = cellOrigin(paper, 1, column, c.pitch);
            EXPECT_NEAR(origin.x(), c.columns[column - 1], 1e-9) << c.source << " column " << column;
            // Row 1 is expected at y 2 under both pitches, with UstBosluk 3 and YaziciUstBosluk 1.
            EXPECT_NEAR(origin.y(), 2, 1e-9) << c.source;
        }
    }
}

} // namespace
} // namespace kalvora::print
