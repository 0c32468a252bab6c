/*
 * Checks the 8x8 cells hatchImage draws for the fill patterns, and checks that FillStyle pattern
 * brushes tile those cells on the device's pixel grid. The figures table spells out some cells row
 * by row for an exact pixel comparison, and one test checks the greys of a thin diagonal.
 * expectDeviceCells paints every pattern through a transformed painter and compares each device
 * pixel with the cell pixel at x mod 8, y mod 8. Scaling, shifting, rotating or smoothing the
 * painter therefore must not stretch, blur or move the pattern.
 */
#include "RenderHelpers.h"

#include "model/document/FillStyle.h"
#include "model/document/HatchPatterns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalvora {
namespace {

using test::render;

constexpr Argb black = 0xFF000000, white = 0xFFFFFFFF;

// Cells drawn as text, '#' a hatch-line pixel, top row first.
struct CellFigure {
    FillPatternType pattern;
    // rows[y][x] is '#' where the pattern colour goes; any other character means the background
    // colour.
    const char* rows[8];
    const char* source;
};

const CellFigure figures[] = {
    {FillPatternType::Horizontal,
     {"########", "........", "........", "........", "........", "........", "........", "........"},
     "GDI+ HatchStyleHorizontal: one line on the top row of each cell"},
    {FillPatternType::Vertical,
     {"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
     "GDI+ HatchStyleVertical: one line on the left column"},
    {FillPatternType::Cross,
     {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."},
     "GDI+ HatchStyleCross: top row and left column"},
    {FillPatternType::Percent50,
     {"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"},
     "GDI+ HatchStyle50Percent: checker of single pixels"},
    {FillPatternType::LargeCheckerBoard,
     {"####....", "####....", "####....", "####....", "....####", "....####", "....####", "....####"},
     "GDI+ HatchStyleLargeCheckerBoard: 4x4 squares"},
    {FillPatternType::SolidDiamond,
     {"...#....", "..###...", ".#####..", "#######.", ".#####..", "..###...", "...#....", "........"},
     "GDI+ HatchStyleSolidDiamond"},
    {FillPatternType::DarkHorizontal,
     {"########", "########", "........", "........", "########", "########", "........", "........"},
     "GDI+ HatchStyleDarkHorizontal: two-pixel lines every four rows"},
};

TEST(HatchCells, MatchTheDrawnFigures)
{
    for (const CellFigure& figure : figures) {
        SCOPED_TRACE(figure.source);
        // The pattern colour is black and the background white, so '#' pixels must come out
        // exactly black.
        const QImage cell = hatchImage(figure.pattern, black, white);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(cell.pixel(x, y), figure.rows[y][x] == '#' ? black : white) << "pixel " << x << "," << y;
    }
}

TEST(HatchCells, ThinDiagonalsAreShadedBesideTheLine)
{
    // ForwardDiagonal: the line runs from the top left corner down to the right.
    const QImage cell = hatchImage(FillPatternType::ForwardDiagonal, black, white);
    // The probes are on the diagonal at (3,3), one pixel right of it, and three pixels right of
    // it.
    const int onLine = qGray(cell.pixel(3, 3)), beside = qGray(cell.pixel(4, 3)), away = qGray(cell.pixel(6, 3));
    // Coverage of sqrt(2) - 0.5 = 0.914 gives 233 of 255, so the on-line grey is 255 - 233 = 22.
    // The neighbour gets 64 and the far pixel stays white.
    EXPECT_EQ(onLine, 255 - int(std::lround((std::sqrt(2.0) - 0.5) * 255)));
    EXPECT_EQ(beside, 255 - 64);
    EXPECT_EQ(away, 255);
    // The pixel at (7,0) is shaded like a neighbour of the line because the diagonal continues
    // across the cell edge from (7,7) to (0,0).
    EXPECT_EQ(qGray(cell.pixel(7, 0)), 255 - 64) << "the shading wraps round the cell edge";
}

// Every style, painted through a painter that scales, shifts and turns, shows its cell once
// every 8 device pixels, aligned with the device's own pixel grid.
void expectDeviceCells(const QTransform& world, QPainter::RenderHints hints = {})
{
    // The loop covers every pattern index from 0 below FillPatternCount, not only those in the
    // figures table.
    for (int p = 0; p < FillPatternCount; ++p) {
        const auto pattern = FillPatternType(p);
        SCOPED_TRACE(p);
        FillStyle fill;
        fill.Style = FillStyleType::FillPattern;
        fill.Pattern = pattern;
        // The pattern and background colours differ in every channel, so a blurred or shifted
        // pixel fails the tolerance of 2.
        fill.PatternColor = 0xFF0000C0;
        fill.Color = 0xFFFFFF80;
        const QImage image = render(40, 40, [&](QPainter& painter) {
            painter.setRenderHints(hints);
            painter.setWorldTransform(world);
            // The 40x40 device canvas is mapped back through the inverse transform, so the filled
            // rectangle covers every device pixel even when the painter is rotated.
            const QRectF everything = world.inverted().mapRect(QRectF(0, 0, 40, 40));
            // The brush gets the painter's device transform, so it can keep the cells at 8 device
            // pixels whatever the world transform is.
            painter.fillRect(everything, fill.MakeBrush(everything, painter.deviceTransform()));
        });
        const QImage cell = hatchImage(pattern, fill.PatternColor, fill.Color);
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                wrong += test::channelDistance(image.pixel(x, y), cell.pixel(x % 8, y % 8)) > 2;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(HatchBrush, CellsStayEightDevicePixelsUnderAScaledPainter)
{
    // 3.7795 pixels per unit is 96 / 25.4, so painter units are millimetres on a 96 dpi device.
    expectDeviceCells(QTransform::fromScale(3.7795, 3.7795)); // millimetres at 96 dpi
    // Fractional offsets and a very unequal scale on the two axes must still leave the cells on
    // whole device pixels.
    expectDeviceCells(QTransform::fromTranslate(5.25, -3.5).scale(0.3, 11.8));
}

TEST(HatchBrush, CellsStayCrispWithSmoothDrawing)
{
    // Antialiasing and smooth pixmap scaling are on here, and the cells must still match within 2
    // per channel.
    expectDeviceCells(QTransform::fromTranslate(0.37, 1.5).scale(3.7795, 3.7795),
                      QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

TEST(HatchBrush, CellsKeepToTheDeviceGridUnderARotatedPainter)
{
    // Under a 30 degree rotation the cells must stay upright on the device grid rather than turn
    // with the painter.
    expectDeviceCells(QTransform().translate(20, 0).rotate(30).scale(2.5, 2.5));
}

} // namespace
} // namespace kalvora
