/*
 * Checks how a label sheet is laid out in a control: the page scaled by one factor to fit and
 * centred, label cells placed from the grid's margins, gaps and label size with halves rounded to
 * even, the cell found under a point, huge or negative counts bounded, and SheetGrid's start and
 * turn helpers. Each case compares exact pixel rects and carries its arithmetic in the message
 * printed on failure.
 */
#include "surface/sheet/SheetGeometry.h"

#include <gtest/gtest.h>

namespace kalvora::surface {
namespace {

// The grid, the control size, and the sheet rect expected in control pixels.
struct LayoutCase {
    SheetGrid grid;
    QSize control;
    QRect sheet;
    const char* source;
};

TEST(SheetLayout, SheetScaledToFitAndCentred)
{
    SheetGrid a4;
    SheetGrid square;
    square.SayfaGenislik = square.SayfaYukseklik = 100;
    // The default grid is 210 × 297, so 140 / 210 = 198 / 297 = 0.6667; a 200 wide control leaves
    // 60, split 30 a side; a 400 tall one leaves 202, 101 above; the square page gets min(0.99, 1)
    // = 0.99 per unit.
    const LayoutCase cases[] = {
        {a4, {140, 198}, {0, 0, 140, 198}, "A4 on 140 x 198: c = 0.6667, the sheet fills the control"},
        {a4, {200, 198}, {30, 0, 140, 198}, "a wider control centres the sheet across"},
        {a4, {140, 400}, {0, 101, 140, 198}, "a taller control centres it down"},
        {square, {99, 100}, {0, 0, 99, 99}, "99 pixels for 100 units: 0.99 each"},
    };
    for (const LayoutCase& c : cases) {
        const SheetLayout layout = layoutSheet(c.grid, c.control);
        EXPECT_EQ(layout.sheet, c.sheet) << c.source;
    }
}

struct CellCase {
    int row, column; // 1-based
    QRect rect;
    const char* source;
};

TEST(SheetLayout, CellsFromMarginsGapsAndLabelSize)
{
    // Defaults on 140 x 198: c = 2/3, margins 15, gaps 4, label 80 x 40.
    const SheetLayout layout = layoutSheet({}, {140, 198});
    // The defaults hold 6 rows of 2 labels, 12 cells.
    ASSERT_EQ(layout.cells.size(), 12u);
    const CellCase cases[] = {
        {1, 1, QRect(QPoint(10, 10), QPoint(62, 36)), "round(10), round(36.67) = 37 exclusive"},
        {3, 2, QRect(QPoint(66, 69), QPoint(118, 94)), "left 66, top round(68.67), right 119, bottom round(95.33)"},
        {6, 2, QRect(QPoint(66, 157), QPoint(118, 182)), "top round(156.67), bottom round(183.33)"},
    };
    for (const CellCase& c : cases)
        EXPECT_EQ(layout.cells[std::size_t((c.row - 1) * 2 + c.column - 1)], c.rect) << c.source;
}

TEST(SheetLayout, HalvesRoundToEven)
{
    SheetGrid grid;
    grid.SayfaGenislik = grid.SayfaYukseklik = 100;
    grid.SolBosluk = 2.5;
    grid.UstBosluk = 3.5;
    grid.EtiketGenislik = 10;
    grid.EtiketYukseklik = 10;
    const SheetLayout layout = layoutSheet(grid, {100, 100});
    // At one pixel per unit the rounding shows directly: 2.5 goes down to the even 2, 3.5 up to
    // the even 4.
    EXPECT_EQ(layout.cells.front().left(), 2) << "2.5 rounds to 2";
    EXPECT_EQ(layout.cells.front().top(), 4) << "3.5 rounds to 4";
}

TEST(SheetLayout, ClickFindsTheFirstCellHoldingThePoint)
{
    const SheetLayout layout = layoutSheet({}, {140, 198});
    // (90, 80) lies inside row 3 column 2, x 66..118 and y 69..94.
    EXPECT_EQ(cellAt(layout, {90, 80}), (GridCell{3, 2}));
    EXPECT_EQ(cellAt(layout, {10, 10}), (GridCell{1, 1})) << "left and top edges belong to the cell";
    // Column 1 ends before x 63, and the next cell starts at 66.
    EXPECT_EQ(cellAt(layout, {63, 20}), std::nullopt) << "the right edge does not";
    EXPECT_EQ(cellAt(layout, {5, 5}), std::nullopt) << "the margin is no cell";
}

TEST(SheetLayout, FileCountsDoNotExhaustMemory)
{
    SheetGrid grid;
    grid.Satir = 2000000000;
    grid.Sutun = 2000000000;
    // Counts of two billion are held to at most 500 × 500 cells, a negative row count gives none
    // and a zero page width gives an empty sheet.
    const SheetLayout layout = layoutSheet(grid, {140, 198});
    EXPECT_LE(layout.cells.size(), 500u * 500u);
    SheetGrid empty;
    empty.Satir = -3;
    EXPECT_TRUE(layoutSheet(empty, {140, 198}).cells.empty());
    empty.SayfaGenislik = 0;
    EXPECT_TRUE(layoutSheet(empty, {140, 198}).sheet.isEmpty());
}

TEST(SheetGrid, StartValuesOutsideTheGridGiveOne)
{
    // A start from 1 to the count is kept; anything else becomes 1.
    EXPECT_EQ(acceptedStart(7, 6), 1) << "beyond the last row";
    EXPECT_EQ(acceptedStart(0, 6), 1);
    EXPECT_EQ(acceptedStart(-2, 6), 1);
    EXPECT_EQ(acceptedStart(6, 6), 6);
}

TEST(SheetGrid, TurningExchangesEveryPair)
{
    SheetGrid grid;
    grid.SolBosluk = 5;
    grid.YarayAralik = 2;
    // From the defaults 210 × 297, label 80 × 40, 6 rows, 2 columns, margins 15 and gaps 4,
    // turning swaps SayfaGenislik with SayfaYukseklik, EtiketGenislik with EtiketYukseklik, Satir
    // with Sutun, UstBosluk with SolBosluk, and DikeyAralik with YarayAralik.
    const SheetGrid t = turned(grid);
    EXPECT_EQ(t.SayfaGenislik, 297);
    EXPECT_EQ(t.SayfaYukseklik, 210);
    EXPECT_EQ(t.EtiketGenislik, 40);
    EXPECT_EQ(t.EtiketYukseklik, 80);
    EXPECT_EQ(t.Satir, 2);
    EXPECT_EQ(t.Sutun, 6);
    EXPECT_EQ(t.UstBosluk, 5);
    EXPECT_EQ(t.SolBosluk, 15);
    EXPECT_EQ(t.DikeyAralik, 2);
    EXPECT_EQ(t.YarayAralik, 4);
}

} // namespace
} // namespace kalvora::surface
