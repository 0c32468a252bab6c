// The view's arithmetic as plain functions: coordinates, ruler steps, zoom steps, scrolling.

#include "surface/RepaintQueue.h"
#include "surface/Rulers.h"
#include "surface/ViewLayout.h"
#include "surface/ZoomSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kalvora {
namespace {

// Builds a mapping from its parts; rulers set the ruler width to RulerSize or 0, which moves where
// the drawing region starts in client pixels.
ViewMapping mappingOf(UnitType unit, float scale, bool rulers, QPointF offset = {}, QPointF scroll = {})
{
    ViewMapping m;
    m.unit = unit;
    m.scale = scale;
    m.ruler = rulers ? RulerSize : 0;
    m.pageOffset = offset;
    m.scroll = scroll;
    return m;
}

// One view configuration: unit, zoom, rulers on or off, the page's offset inside the scroll area,
// and the scroll position.
struct MappingCase {
    const char* source;
    UnitType unit;
    float scale;
    bool rulers;
    QPointF offset;
    QPointF scroll;
};

// The cases cover every unit, zooms from 25 % to almost 2000 %, fractional scrolls, and a view
// without rulers.
const std::vector<MappingCase> mappingCases = {
    {"main window: mm, 200 %, rulers, page at reset", UnitType::Millimeter, 2.0f, true, {80, 40}, {80, 40}},
    {"control default: mm, 100 %", UnitType::Millimeter, 1.0f, true, {80, 40}, {80, 40}},
    {"blank sheet without rulers, scrolled", UnitType::Millimeter, 1.0f, false, {0, 0}, {12.5, 7.25}},
    {"centimetre documents hold millimetres", UnitType::Centimeter, 1.3f, true, {80, 40}, {0, 0}},
    {"inch, zoomed out", UnitType::Inch, 0.25f, true, {3.15, 1.57}, {1, 2}},
    {"points, zoomed in", UnitType::Pt, 4.0f, true, {226.8, 113.4}, {300, 100}},
    {"pixels at 1999.97 %", UnitType::Pixel, 19.9997f, false, {302, 151}, {310.5, 160.25}},
};

// Client to world and back must be exact for every pixel, including the ruler edge (25), negative
// x and points far outside the window.
TEST(ViewCoordinates, ClientPixelsSurviveTheRoundTrip)
{
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.source);
        const ViewMapping m = mappingOf(c.unit, c.scale, c.rulers, c.offset, c.scroll);
        for (QPoint client : {QPoint(0, 0), QPoint(25, 25), QPoint(26, 31), QPoint(517, 403), QPoint(-40, 1900)}) {
            const QPointF world = ClientToWorld(m, client);
            EXPECT_EQ(WorldToClient(m, world), client) << client.x() << "," << client.y();
        }
    }
}

// The other direction loses precision: world to client rounds to a whole pixel, so a world point
// can only come back within half a pixel.
TEST(ViewCoordinates, WorldPointsComeBackWithinHalfAPixel)
{
    for (const MappingCase& c : mappingCases) {
        SCOPED_TRACE(c.source);
        const ViewMapping m = mappingOf(c.unit, c.scale, c.rulers, c.offset, c.scroll);
        // Half a pixel expressed in world units for this mapping, plus a little slack for float
        // rounding.
        const double halfPixel = PixelsToWorld(m, 0.5) + 1e-4;
        for (QPointF world : {QPointF(0, 0), QPointF(10, 5), QPointF(79.9, 39.9), QPointF(-3.3, 123.4)}) {
            const QPointF back = ClientToWorld(m, WorldToClient(m, world));
            EXPECT_NEAR(back.x(), world.x(), halfPixel);
            EXPECT_NEAR(back.y(), world.y(), halfPixel);
        }
    }
}

TEST(ViewCoordinates, KnownPositionsOnA96DpiScreen)
{
    // 96 dpi: 3.7795 pixels a millimetre. After a reset the page's corner sits at the rulers.
    const ViewMapping m = mappingOf(UnitType::Millimeter, 1.0f, true, {80, 40}, {80, 40});
    // Worked numbers: 10 mm is 37.8 pixels and rounds to 38, 20 mm is 75.6 and rounds to 76.
    // WorldToPixels rounds as well: 14 mm is 52.9, giving 53, and 13 mm is 49.1, giving 49.
    EXPECT_EQ(WorldToClient(m, {0, 0}), QPoint(25, 25));
    EXPECT_EQ(WorldToClient(m, {10, 20}), QPoint(25 + 38, 25 + 76));
    EXPECT_EQ(WorldToPixels(m, 14), 53);
    EXPECT_EQ(WorldToPixels(m, 13), 49);
    EXPECT_NEAR(PixelsToWorld(m, 1), 25.4 / 96, 1e-6);
    const ViewMapping inch = mappingOf(UnitType::Inch, 2.0f, false);
    // Inch at 200 % with no rulers: 1 inch is 96 x 2 = 192 pixels, and half an inch is 96.
    EXPECT_EQ(WorldToClient(inch, {1, 0.5}), QPoint(192, 96));
}

struct StepCase {
    const char* source;
    UnitType unit;
    float scale;
    double step;
};

// Each case gives the raw step and the rounding rule in its text. The raw step shrinks as the zoom
// grows (14 mm at 100 %, 7 at 200 %, 4 at 400 %). Whether it is rounded down to a multiple of 5 or
// 10 depends on its size and unit, and centimetres never go below 10.
TEST(RulerSteps, FollowTheUnitRules)
{
    const std::vector<StepCase> cases = {
        {"edge case: 14 mm dropped to 10", UnitType::Millimeter, 1.0f, 10},
        {"edge case: 7 mm dropped to 5", UnitType::Millimeter, 2.0f, 5},
        {"53 mm at 25 %: multiple of 5, then of 10", UnitType::Millimeter, 0.25f, 50},
        {"4 mm at 400 %: below 5, kept", UnitType::Millimeter, 4.0f, 4},
        {"edge case: centimetre never below 10", UnitType::Centimeter, 4.0f, 10},
        {"centimetre 14: the tens rule", UnitType::Centimeter, 1.0f, 10},
        {"one inch is 96 pixels", UnitType::Inch, 1.0f, 1},
        {"38 pt -> multiple of 10", UnitType::Pt, 1.0f, 30},
        {"50 pixels -> multiple of 10", UnitType::Pixel, 1.0f, 50},
        {"13 pixels at 400 %: the tens rule", UnitType::Pixel, 4.0f, 10},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(rulerStep(mappingOf(c.unit, c.scale, true)), c.step);
    }
}

TEST(RulerSteps, ATinyZoomStillFindsItsStep)
{
    // 0.001 % in points: the step is about 3.7 million points; found without walking there.
    const double step = rulerStep(mappingOf(UnitType::Pt, 0.00001f, true));
    EXPECT_GT(step, 3.0e6);
    EXPECT_EQ(std::fmod(step, 10.0), 0.0);
    // A zoom of 0 must end with step 1 rather than loop forever.
    EXPECT_EQ(rulerStep(mappingOf(UnitType::Millimeter, 0.0f, true)), 1.0); // and a zero zoom ends
}

TEST(RulerSteps, LabelsInWholeUnitsOrCentimetres)
{
    EXPECT_EQ(rulerLabel(30, UnitType::Millimeter), "30");
    EXPECT_EQ(rulerLabel(-80, UnitType::Millimeter), "-80");
    // Centimetre values are held in millimetres, so the label divides by 10: 30 becomes "3".
    EXPECT_EQ(rulerLabel(30, UnitType::Centimeter), "3"); // edge case: whole centimetres
    EXPECT_EQ(rulerLabel(-80, UnitType::Centimeter), "-8");
    EXPECT_EQ(rulerLabel(2, UnitType::Inch), "2");
}

TEST(RulerSteps, UnitCornerTexts)
{
    EXPECT_EQ(unitCornerText(UnitType::Inch), "Inc");
    EXPECT_EQ(unitCornerText(UnitType::Pt), "Pt");
    EXPECT_EQ(unitCornerText(UnitType::Pixel), "Pix");
    EXPECT_EQ(unitCornerText(UnitType::Millimeter), "Mm");
    EXPECT_EQ(unitCornerText(UnitType::Centimeter), "Cm");
}

// Applies zoomOut until it returns its input unchanged, which is the floor, and collects each new
// scale. The start value is not included. This would never end if zoomOut reached no fixed point.
std::vector<float> zoomOutRun(float start)
{
    std::vector<float> steps;
    for (float s = start;;) {
        const float next = zoomOut(s);
        if (next == s)
            return steps;
        steps.push_back(s = next);
    }
}

TEST(ZoomSteps, ZoomOutSequencesInSinglePrecision)
{
    // Edge cases: from 2.0 down to just below 0.2; from 0.25 one step; from 0.3 two steps,
    // because 0.3 - 0.1 rounds to slightly above 0.2.
    const std::vector<float> fromTwo = zoomOutRun(2.0f);
    // Subtracting 0.1 at a time gives 1.9, 1.8 and so on down to 0.2: 18 steps. The last one comes
    // out at 0.1999997, below 0.2, and there zoomOut stops. So steps continue only while the scale
    // stays above 0.2 in single precision.
    ASSERT_EQ(fromTwo.size(), 18u);
    // "189" for the first step means that step sits just below 1.9 in float, and the text does not
    // round it up.
    EXPECT_EQ(zoomPercentText(fromTwo.front()), "189");
    EXPECT_EQ(zoomPercentText(fromTwo[1]), "179");
    EXPECT_NEAR(fromTwo.back(), 0.1999997f, 1e-7);
    EXPECT_LT(fromTwo.back(), 0.2f);

    const std::vector<float> fromQuarter = zoomOutRun(0.25f);
    ASSERT_EQ(fromQuarter.size(), 1u);
    EXPECT_NEAR(fromQuarter.back(), 0.15f, 1e-7);

    const std::vector<float> fromThreeTenths = zoomOutRun(0.3f);
    ASSERT_EQ(fromThreeTenths.size(), 2u);
    EXPECT_GT(fromThreeTenths.front(), 0.2f);
    EXPECT_NEAR(fromThreeTenths.back(), 0.1f, 1e-7);
}

TEST(ZoomSteps, ZoomInAndTheZoomBox)
{
    // Zoom in adds 0.1, and the zoom box reads a percentage divided by 100.
    EXPECT_EQ(zoomIn(2.0f), 2.1f);
    EXPECT_EQ(zoomPercentText(zoomIn(1.0f)), "110");
    EXPECT_EQ(zoomFromText("150"), 1.5f);
    EXPECT_EQ(zoomFromText("25"), 0.25f);
    // Empty text, non-numeric text and 0 all fall back to 100 %.
    EXPECT_EQ(zoomFromText(""), 1.0f);
    EXPECT_EQ(zoomFromText("12a"), 1.0f);
    EXPECT_EQ(zoomFromText("0"), 1.0f); // would leave nothing to draw
    EXPECT_EQ(zoomBoxItems().size(), 11);
    EXPECT_EQ(zoomBoxItems().last(), "1000");
}

struct ScrollCase {
    const char* source;
    double position;
    int code;
    double expected;
};

// Arguments are the position, the code, the visible width and the area. Positions are kept in
// 0..area-visible. ScrollPage moves by one visible width, ScrollEnd goes to either end, and any
// other code moves by that many whole units.
TEST(Scrolling, CodesAreClampedToTheArea)
{
    // Area 240 units, 100 visible: positions run from 0 to 140.
    const std::vector<ScrollCase> cases = {
        {"0 keeps the position", 55, 0, 55},
        {"one visible width forward", 10, ScrollPage, 110},
        {"one visible width forward, clamped", 90, ScrollPage, 140},
        {"one visible width back, clamped", 60, -ScrollPage, 0},
        {"to the end", 3, ScrollEnd, 140},
        {"to the start", 77.5, -ScrollEnd, 0},
        {"whole units", 77.5, 3, 80.5},
        {"whole units back past the start", 2, -5, 0},
        {"no change still clamps a position past the end", 400, 0, 140},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.source);
        // Worked example: 90 + 100 = 190, then clamped to 140.
        EXPECT_DOUBLE_EQ(applyScrollCode(c.position, c.code, 100, 240), c.expected);
    }
    EXPECT_EQ(clampScroll(400, 100, 240), 140);
    EXPECT_EQ(clampScroll(-1, 100, 240), 0);
    // When the visible width exceeds the area the range is empty, so everything clamps to 0.
    EXPECT_EQ(clampScroll(30, 300, 240), 0); // area smaller than the window
}

TEST(Scrolling, BarsCountHundredthsAndShowOnlyWhenNeeded)
{
    // Bars count in hundredths of a unit and round: 100.004 becomes pageStep 10000, 80.126 becomes
    // value 8013, and maximum = 24000 - 10000.
    const ScrollBarState s = scrollBarState(240, 100.004, 80.126, true);
    EXPECT_TRUE(s.shown);
    EXPECT_EQ(s.pageStep, 10000);
    EXPECT_EQ(s.maximum, 24000 - 10000);
    EXPECT_EQ(s.value, 8013);
    // Hidden when the bar is switched off (the last argument), or when the area is no larger than
    // the visible width.
    EXPECT_FALSE(scrollBarState(240, 100, 0, false).shown);
    EXPECT_FALSE(scrollBarState(100, 100, 0, true).shown);
}

struct WheelCase {
    const char* source;
    int lines;
    std::vector<int> deltas;
    std::vector<int> units;
};

// The wheel step threshold is 120 divided by the lines setting: 40 for 3 lines. Four deltas of 10
// therefore reach 40 only on the fourth. A message yields at most one unit, whatever the lines
// setting, and a positive delta scrolls back.
TEST(Scrolling, WheelScrollsOneUnitAgainstTheDelta)
{
    const std::vector<WheelCase> cases = {
        {"a notch up scrolls one unit back", 3, {120}, {-1}},
        {"a notch down scrolls one unit forward", 3, {-120}, {1}},
        {"one unit a message whatever the lines", 10, {120, 120}, {-1, -1}},
        {"0 lines counts as 1", 0, {120}, {-1}},
        {"a delta below 120/L scrolls nothing at once", 3, {39}, {0}},
        {"small deltas add up to a step", 3, {10, 10, 10, 10}, {0, 0, 0, -1}},
        {"a turn of direction forgets the gathered delta", 3, {30, -30, -10}, {0, 0, 1}},
        {"more than 120 lines scrolls as one", 500, {120}, {-1}},
        {"a negative setting scrolls with the wheel", -1, {120}, {-1}},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.source);
        // pending carries the gathered delta from one message to the next, so it is reset for each
        // case. In the turn case, 30 is forgotten at -30, and -30 - 10 = -40 then reaches the
        // step.
        int pending = 0;
        std::vector<int> units;
        for (int d : c.deltas)
            units.push_back(wheelUnits(pending, d, c.lines));
        EXPECT_EQ(units, c.units);
    }
}

TEST(Layout, PageInTheMiddleOfNineCellsOrABlankSheet)
{
    const ViewMapping m = mappingOf(UnitType::Millimeter, 1.0f, true);
    // A page view makes the area three pages wide and high, with the page in the middle cell:
    // 80x40 mm gives an offset of (80, 40) and an area of 240x120. The visible width is the
    // 625-pixel window less the 25-pixel ruler, converted to mm.
    const ViewLayout page = computeLayout({80, 40}, TViewKind::vkPage, {625, 200}, m);
    EXPECT_EQ(page.pageOffset, QPointF(80, 40));
    EXPECT_DOUBLE_EQ(page.area.width(), 240);
    EXPECT_NEAR(page.visible.width(), 600 * 25.4 / 96, 1e-4);
    EXPECT_DOUBLE_EQ(page.area.height(), 120);

    // Edge case: a page smaller than the window on a blank sheet: the area is the window.
    const ViewLayout blank = computeLayout({80, 40}, TViewKind::vkBlank, {625, 525}, m);
    EXPECT_EQ(blank.pageOffset, QPointF(0, 0));
    EXPECT_EQ(blank.area, blank.visible);
    EXPECT_FALSE(scrollBarState(blank.area.width(), blank.visible.width(), 0, true).shown);
}

TEST(RepaintRequests, OverflowTurnsIntoAWholeRepaint)
{
    RepaintQueue q;
    // Exactly Capacity requests still fit as separate rectangles.
    for (int i = 0; i < int(RepaintQueue::Capacity); ++i)
        q.requestRect(QRect(i, 0, 2, 2));
    EXPECT_FALSE(q.wantsAll());
    // One request too many drops the list and asks for a whole repaint instead.
    q.requestRect(QRect(0, 0, 1, 1));
    EXPECT_TRUE(q.wantsAll());
    EXPECT_TRUE(q.rects().empty());
}

TEST(RepaintRequests, RegionIsTheUnionCutToTheDrawingRegion)
{
    RepaintQueue q;
    q.requestRect(QRect(0, 0, 50, 50));
    q.requestRect(QRect(40, 40, 20, 20));
    // The union spans (0,0)-(60,60), and cutting it at the drawing region's corner (25, 25) leaves
    // (25,25)-(60,60). (55, 30) lies inside that box but in neither request, so the region is not
    // just the bounding box.
    const QRegion r = q.region(QRect(25, 25, 100, 100));
    EXPECT_EQ(r.boundingRect(), QRect(25, 25, 35, 35));
    EXPECT_FALSE(r.contains(QPoint(10, 10)));
    EXPECT_FALSE(r.contains(QPoint(55, 30)));
    EXPECT_TRUE(r.contains(QPoint(55, 45)));
}

} // namespace
} // namespace kalvora
