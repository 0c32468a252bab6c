/*
 * Checks the outline drawing of strokePolyline, strokePath and outlineArea by painting onto white
 * canvases and reading which pixels are inked, that is greyer than 128. drawLine draws one fixed
 * horizontal line from x 20 to 80 at y 32. inkRuns turns a single column into runs of inked rows,
 * so widths, compound bands, dashes and caps become row or column ranges. Later tests compare the
 * hand-built outline area with a plain QPen stroke, check that translucent outlines never ink a
 * pixel twice, and check that widths follow the painter's scale.
 */
#include "RenderHelpers.h"

#include "model/document/OutlineDrawing.h"

#include <QSet>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

using test::isInk;

// By default the stroke has flat caps and a solid pattern, so each test changes only what it
// checks.
StrokeStyle stroke(qreal width, LineCapType cap = LineCapType::CapFlat,
                   LinePatternType pattern = LinePatternType::LinePaternSolid)
{
    StrokeStyle s;
    s.Width = width;
    s.Cap = cap;
    s.Pattern = pattern;
    return s;
}

// A horizontal line from (20, 32) to (80, 32), drawn in pixel units.
QImage drawLine(const StrokeStyle& style)
{
    return test::render(100, 64, [&](QPainter& painter) {
        strokePolyline(painter, QPolygonF({QPointF(20, 32), QPointF(80, 32)}), style);
    });
}

// The rows of column x that are inked, as runs [first, last].
QList<std::pair<int, int>> inkRuns(const QImage& image, int x)
{
    QList<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (!isInk(image, x, y))
            continue;
        // A row joins the last run only when it directly follows it. Inked rows 27..32 and 35..36
        // give two runs, {27,32} and {35,36}.
        if (!runs.isEmpty() && runs.last().second == y - 1)
            runs.last().second = y;
        else
            runs.append({y, y});
    }
    return runs;
}

TEST(Outline, ClearDrawsNothingEvenWhenWide)
{
    StrokeStyle style = stroke(30);
    // Clear must suppress the outline, so even a 30-unit stroke leaves the canvas white.
    style.Clear = true;
    const QImage image = test::render(100, 100, [&](QPainter& painter) {
        QPainterPath path;
        path.addRect(20, 20, 60, 60);
        strokePath(painter, path, style);
    });
    EXPECT_EQ(image, test::whiteCanvas(100, 100));
}

TEST(Outline, SolidLineCoversItsWidthCentred)
{
    const QImage image = drawLine(stroke(6));
    // A width of 6 centred on y 32 spans 29 to 35, so the pixel rows whose centres lie inside are
    // 29..34.
    EXPECT_EQ(inkRuns(image, 50), (QList<std::pair<int, int>>{{29, 34}}));
    EXPECT_FALSE(isInk(image, 18, 32)) << "flat caps end at the end point";
    EXPECT_TRUE(isInk(image, 20, 32));
}

TEST(Outline, CompoundLinesShowTheirBands)
{
    // Width 10 spans rows 27..36; bands measured from the left edge (the top, for a line
    // drawn left to right).
    struct Case {
        LinePatternType pattern;
        QList<std::pair<int, int>> runs;
        const char* source;
    };
    // Over rows 27..36, ten rows at one row per 10 %: 0-60 % is rows 27..32 and 80-100 % is rows
    // 35..36. In the three-band case, 0-40 % is 27..30, 60-70 % is 33 and 90-100 % is 36.
    const Case cases[] = {
        {LinePatternType::LinePatternIkili, {{27, 32}, {35, 36}}, "bands 0-60 % and 80-100 %"},
        {LinePatternType::LinePatternUclu, {{27, 30}, {33, 33}, {36, 36}}, "bands 0-40, 60-70, 90-100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const QImage image = drawLine(stroke(10, LineCapType::CapFlat, c.pattern));
        EXPECT_EQ(inkRuns(image, 50), c.runs);
    }
}

TEST(Outline, CompoundBandsFollowTheCornersOfAClosedFigure)
{
    const QImage image = test::render(100, 100, [&](QPainter& painter) {
        QPainterPath path;
        path.addRect(20, 20, 60, 60);
        strokePath(painter, path, stroke(10, LineCapType::CapFlat, LinePatternType::LinePatternIkili));
    });
    // Every side shows two bands across it, the wide one on the same side of the travel.
    EXPECT_EQ(inkRuns(image, 50).size(), 4); // top side and bottom side, two bands each
    EXPECT_EQ(inkRuns(image.transformed(QTransform().rotate(90)), 50).size(), 4);
}

TEST(Outline, DashesAreThreeWidthsLongWithOneWidthGaps)
{
    // At width 4, dashes are 12 pixels long with 4-pixel gaps.
    const QImage image = drawLine(stroke(4, LineCapType::CapFlat, LinePatternType::LinePaternDash));
    // From x = 20: dash 20..31, gap 32..35, dash 36..47, ...
    EXPECT_TRUE(isInk(image, 21, 32));
    EXPECT_TRUE(isInk(image, 30, 32));
    EXPECT_FALSE(isInk(image, 33, 32));
    EXPECT_TRUE(isInk(image, 37, 32));
}

TEST(Outline, RoundDotsKeepTheirGaps)
{
    // Each dot is 4 long and dots repeat every 8, so the first dot spans 20..24. Its round caps
    // have radius 2, so they reach only row 30 and row 29 stays blank.
    const QImage image = drawLine(stroke(4, LineCapType::CapRound, LinePatternType::LinePaternDot));
    // Dots one width long every two widths: centres at 22, 30, 38, ... with gaps between.
    EXPECT_TRUE(isInk(image, 30, 32));
    EXPECT_FALSE(isInk(image, 26, 32));
    EXPECT_FALSE(isInk(image, 30, 29)) << "round dots are no wider than the line";
}

TEST(Outline, EndCapsExtendBeyondTheEnds)
{
    struct Case {
        LineCapType cap;
        QPoint ink;   // inked by the start cap (the line starts at x = 20, width 8)
        QPoint blank; // left white
        const char* source;
    };
    // The width is 8, so half a width reaches x 16. For the round cap, (17,28) lies 5 from the
    // centre (20,32) and stays blank. The round anchor has radius 8, so x 11 lies outside it and x
    // 13 inside. The diamond's point reaches x 12.
    const Case cases[] = {
        {LineCapType::CapFlat, {20, 32}, {18, 32}, "flat: nothing beyond the end"},
        {LineCapType::CapRound, {17, 32}, {17, 28}, "round: half a width, rounded"},
        {LineCapType::CapSquare, {17, 28}, {15, 32}, "square: half a width, full width"},
        {LineCapType::CapTriangle, {17, 32}, {17, 29}, "triangle: half a width, pointed"},
        {LineCapType::CapBeginRound, {13, 32}, {11, 32}, "round anchor: two widths across"},
        {LineCapType::CapBeginRound, {20, 25}, {20, 22}, "round anchor: wider than the line"},
        {LineCapType::CapBeginDiamond, {13, 32}, {13, 29}, "diamond anchor: a width out to its point"},
        {LineCapType::CapBeginSquare, {15, 27}, {13, 32}, "square anchor: corners beside the line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const QImage image = drawLine(stroke(8, c.cap));
        EXPECT_TRUE(isInk(image, c.ink.x(), c.ink.y()));
        EXPECT_FALSE(isInk(image, c.blank.x(), c.blank.y()));
    }
}

TEST(Outline, ArrowAnchorEndsInAPointWiderThanTheLine)
{
    const QImage image = drawLine(stroke(4, LineCapType::CapEndArrow));
    // A width-4 line inks rows 30..33 only, so ink in row 34 near the end must come from the
    // arrow's base.
    EXPECT_TRUE(isInk(image, 73, 34)) << "the arrow's base is wider than the line";
    EXPECT_FALSE(isInk(image, 50, 34));
    EXPECT_TRUE(isInk(image, 78, 32)) << "its point reaches the end";
    EXPECT_FALSE(isInk(image, 81, 32));
    EXPECT_FALSE(isInk(image, 18, 32)) << "the start stays flat";
}

TEST(Outline, ArrowStaysWholeOverADottedLine)
{
    const QImage image = drawLine(stroke(4, LineCapType::CapEndArrow, LinePatternType::LinePaternDot));
    // The dot pattern must not cut gaps into the arrowhead: every pixel from 73 to 78 on the
    // centre row stays inked.
    for (int x = 73; x <= 78; ++x)
        EXPECT_TRUE(isInk(image, x, 32)) << x;
}

TEST(Outline, TranslucentOutlinesCoverEachPixelOnce)
{
    // Caps, dashes and bands overlap nowhere: every touched pixel gets the same tint.
    for (auto pattern :
         {LinePatternType::LinePaternSolid, LinePatternType::LinePaternDashDot, LinePatternType::LinePatternIkili}) {
        SCOPED_TRACE(int(pattern));
        StrokeStyle style = stroke(6, LineCapType::CapIKI, pattern);
        // The colour is half-transparent black, so any pixel painted twice would come out darker
        // than the rest and add a second tint to the set.
        style.Color = 0x80000000;
        const QImage image = test::render(100, 100, [&](QPainter& painter) {
            QPainterPath path;
            path.moveTo(15, 20);
            path.lineTo(80, 30);
            path.lineTo(30, 85);
            strokePath(painter, path, style);
        });
        QSet<QRgb> tints;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (image.pixel(x, y) != 0xFFFFFFFF)
                    tints.insert(image.pixel(x, y));
        EXPECT_EQ(tints.size(), 1);
    }
}

TEST(Outline, HandDrawnAreaMatchesThePenWherePensSuffice)
{
    // Plain outlines go straight to a QPen; the hand-built area must agree with it.
    QPainterPath path;
    // The path holds a closed rectangle and an open polyline with a corner, so joins, closed
    // corners and both kinds of end are compared.
    path.addRect(10, 10, 50, 30);
    path.moveTo(70, 10);
    path.lineTo(90, 50);
    path.lineTo(75, 90);
    for (auto cap : {LineCapType::CapFlat, LineCapType::CapRound, LineCapType::CapSquare}) {
        SCOPED_TRACE(int(cap));
        const StrokeStyle style = stroke(5, cap);
        const QImage byPen = test::render(100, 100, [&](QPainter& p) { p.strokePath(path, style.MakePen()); });
        const QImage byArea =
            test::render(100, 100, [&](QPainter& p) { p.fillPath(outlineArea(path, style, 0.1), Qt::black); });
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                differing += isInk(byPen, x, y) != isInk(byArea, x, y);
        // Up to 4 pixels may differ between the QPen stroke and the filled area; anything more
        // fails.
        EXPECT_LE(differing, 4) << "only edge pixels may differ";
    }
}

TEST(Outline, WidthZeroDrawsOneDevicePixel)
{
    const QImage image = test::render(100, 64, [&](QPainter& painter) {
        // Width 0 must give a single device-pixel line even under a 10x scale: column 50 has
        // exactly one run, one row tall.
        painter.scale(10, 10);
        strokePolyline(painter, QPolygonF({QPointF(2, 3.25), QPointF(8, 3.25)}), stroke(0));
    });
    EXPECT_EQ(inkRuns(image, 50).size(), 1);
    EXPECT_EQ(inkRuns(image, 50).first().first, inkRuns(image, 50).first().second);
}

TEST(Outline, AreaScalesWithThePainterUnits)
{
    // 1 mm wide outline in a painter scaled to 4 pixels per mm: 4 device rows.
    const QImage image = test::render(100, 64, [&](QPainter& painter) {
        painter.scale(4, 4);
        strokePolyline(painter, QPolygonF({QPointF(5, 8), QPointF(20, 8)}), stroke(1));
    });
    // The line at y 8 maps to device y 32, and a 1-unit width becomes 4 rows centred there,
    // 30..33.
    EXPECT_EQ(inkRuns(image, 50), (QList<std::pair<int, int>>{{30, 33}}));
}

} // namespace
} // namespace kalvora
