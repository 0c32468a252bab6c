/*
 * Tests the sheet picture widget, which draws a grid of cells on a sheet and lets a left click
 * choose the start cell. Each test builds a fresh picture and drives it with QTest mouse clicks or
 * setters. Results are read back through the getters, a QSignalSpy on startCellClicked, or pixel
 * colours taken from grab(). The pixel checks rely on the default 140 by 198 size and on fixed
 * client points inside given cells, so any change to the layout moves those points.
 */
#include "surface/sheet/SheetPicture.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::surface {
namespace {

// Renders the whole widget again on every call, so the colour reflects the state after the latest
// click; p is in widget coordinates.
QColor colourAt(TSayfaOzellikleri& picture, QPoint p)
{
    return picture.grab().toImage().pixelColor(p);
}

TEST(SheetPicture, ClickPicksTheStartCellAndFillsIt)
{
    TSayfaOzellikleri picture;
    // Every client point used below assumes this default size, so stop here if it differs.
    ASSERT_EQ(picture.size(), QSize(140, 198));
    // The spy must exist before the click, or the emission goes uncounted.
    QSignalSpy clicked(&picture, &TSayfaOzellikleri::startCellClicked);
    EXPECT_EQ(colourAt(picture, {30, 20}), picture.SecimRengi()) << "(1, 1) is the start cell at first";
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(90, 80));
    EXPECT_EQ(picture.BaslangicSatir(), 3);
    EXPECT_EQ(picture.BaslangicSutun(), 2);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(colourAt(picture, {90, 80}), picture.SecimRengi()) << "row 3, column 2 filled";
    EXPECT_EQ(colourAt(picture, {30, 20}), picture.ZeminRengi()) << "(1, 1) back to the sheet colour";
    EXPECT_EQ(picture.SecimRengi(), QColor(0, 255, 255)) << "the colour value 16776960";
}

TEST(SheetPicture, ClicksOutsideEveryCellOrWithTheRightButtonChangeNothing)
{
    TSayfaOzellikleri picture;
    // (5, 5) lies in the margin, outside every cell.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
    // The right button is pressed on the same point that selects row 3, column 2 with the left
    // button in the test above.
    QTest::mouseClick(&picture, Qt::RightButton, {}, QPoint(90, 80));
    EXPECT_EQ(picture.BaslangicSatir(), 1);
    EXPECT_EQ(picture.BaslangicSutun(), 1);
}

TEST(SheetPicture, PaintsSheetCellsAndOutlines)
{
    TSayfaOzellikleri picture;
    // Chooses the cell shape whose corners are checked at (10, 10) below.
    picture.setTipi(TSekilType::stKoseli);
    const QImage image = picture.grab().toImage();
    // x = 0 is the sheet's own outline, and x = 5 is still margin, before the first cell starts.
    EXPECT_EQ(image.pixelColor(0, 100), picture.SayfaCerceveRengi()) << "sheet outline on its left edge";
    EXPECT_EQ(image.pixelColor(5, 100), picture.ZeminRengi()) << "margin in the sheet colour";
    EXPECT_EQ(image.pixelColor(30, 10), picture.EtiketCerceveRengi()) << "top edge of cell (1, 1)";
    EXPECT_EQ(image.pixelColor(90, 45), picture.ZeminRengi()) << "inside cell (2, 2)";
    EXPECT_EQ(image.pixelColor(10, 10), picture.ZeminRengi()) << "the rounded corner leaves the cell's corner";
    // 6 rows by 2 columns, the grid the setter cases below rely on.
    ASSERT_EQ(picture.paintedLayout().cells.size(), 12u);
}

TEST(SheetPicture, StartSettersKeepTheCellInTheGrid)
{
    struct Case {
        int row, column;
        int expectRow, expectColumn;
        const char* source;
    } const cases[] = {
        {7, 1, 1, 1, "row 7 on a 6-row picture gives 1"},
        {0, 2, 1, 2, "row 0 gives 1"},
        {6, 3, 6, 1, "column 3 of 2 gives 1"},
        {4, 2, 4, 2, "inside the grid as given"},
    };
    // A fresh picture for each case, so no case inherits an earlier start cell. An out-of-range
    // value falls back to 1 rather than to the last row or column: row 7 gives 1, not 6, while row
    // 6 is kept.
    for (const Case& c : cases) {
        TSayfaOzellikleri picture;
        picture.setBaslangicSatir(c.row);
        picture.setBaslangicSutun(c.column);
        EXPECT_EQ(picture.BaslangicSatir(), c.expectRow) << c.source;
        EXPECT_EQ(picture.BaslangicSutun(), c.expectColumn) << c.source;
    }
}

TEST(SheetPicture, TurningSwapsTheControlAndTheGrid)
{
    TSayfaOzellikleri picture;
    picture.setBaslangicSatir(3);
    // Landscape swaps everything: widget 140x198 to 198x140, sheet 210x297 to 297x210, grid 6x2 to
    // 2x6. The start row 3 no longer fits in 2 rows, so the start cell goes back to (1, 1).
    picture.setYon(TSayfaYon::yYatay);
    EXPECT_EQ(picture.size(), QSize(198, 140));
    EXPECT_EQ(picture.SayfaGenislik(), 297);
    EXPECT_EQ(picture.SayfaYukseklik(), 210);
    EXPECT_EQ(picture.EtiketGenislik(), 40);
    EXPECT_EQ(picture.EtiketYukseklik(), 80);
    EXPECT_EQ(picture.Satir(), 2);
    EXPECT_EQ(picture.Sutun(), 6);
    EXPECT_EQ(picture.BaslangicSatir(), 1);
    EXPECT_EQ(picture.BaslangicSutun(), 1);
    // Setting the current direction again must not swap the grid back.
    picture.setYon(TSayfaYon::yYatay);
    EXPECT_EQ(picture.Satir(), 2) << "the same direction again changes nothing";
}

} // namespace
} // namespace kalvora::surface
