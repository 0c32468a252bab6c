/*
 * Paints the two rulers and the unit corner from a RulerScene. rulerStep picks the tick spacing in
 * document units. forEachTick walks the multiples of that step that fall in the window and passes
 * each painter one main tick and three quarter ticks, in client pixels. rulerLabel turns the
 * position of each main tick into its text. Each ruler painter saves the painter state, clips to
 * its own strip, fills the face, marks the page as a band, then draws the ticks and a black line
 * at the mouse.
 */
#include "surface/Rulers.h"

#include <QPainter>

#include <cmath>

namespace kalvora {

namespace {

// The band spans pixels 3 to 22 across the ruler. Quarter ticks start at 18, so they are shorter
// than main ticks.
constexpr int BandStart = 3;
constexpr int BandEnd = 22;
constexpr int ShortTickStart = 18;
constexpr int LabelPixels = 9;

QFont rulerFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(LabelPixels);
    return font;
}

// Runs `tick(r, client)` for every multiple r of the step whose tick falls inside [0, extent),
// from the first one at or before the area's start while r stays below the area's extent.
template <typename Tick> void forEachTick(const RulerScene& s, bool horizontal, Tick tick)
{
    const ViewMapping& m = s.mapping;
    const double offset = horizontal ? m.pageOffset.x() : m.pageOffset.y();
    const double areaExtent = horizontal ? s.layout.area.width() : s.layout.area.height();
    const int extent = horizontal ? s.client.width() : s.client.height();
    // There are no ticks when the step is not positive, is not finite, or is under 2 pixels long,
    // so the loop below always moves forward.
    if (s.step <= 0 || !std::isfinite(s.step) || WorldToPixels(m, s.step) < 2)
        return;
    auto client = [&](double r) {
        const QPoint p = WorldToClient(m, horizontal ? QPointF(r, 0) : QPointF(0, r));
        return horizontal ? p.x() : p.y();
    };
    // For offset 100 and step 30, trunc(3.33) gives 3, so first is -90: the first multiple inside
    // the area, whose left edge is -100 in page coordinates.
    const double first = -std::trunc(offset / s.step) * s.step;
    // Skip the multiples left of the window: same ticks, without walking the whole area.
    const double scrollStart = (horizontal ? m.scroll.x() : m.scroll.y()) - offset;
    // With scroll 300, scrollStart is 200, and (200 + 90) / 30 = 9.67 gives 8 after the floor and
    // the minus one. The walk then starts at 150, one step before 180, the last multiple at or
    // before 200.
    const double skipped = std::max(0.0, std::floor((scrollStart - first) / s.step) - 1);
    for (double r = first + skipped * s.step; r < areaExtent; r += s.step) {
        const int at = client(r);
        // Ticks past the client edge are not drawn.
        if (at >= extent)
            break;
        // Each quarter tick is mapped from its own document position and rounded to a pixel on its
        // own.
        tick(r, at, client(r + s.step / 4), client(r + s.step / 2), client(r + 3 * s.step / 4));
    }
}

} // namespace

double rulerStep(const ViewMapping& m)
{
    // Start just below the answer instead of at 1, so that a tiny zoom does not walk millions of
    // steps; the smallest whole step reaching 50 pixels is the same.
    const float f = zoomFactor(m);
    if (!(f > 0) || !std::isfinite(f))
        return 1.0; // no zoom to measure with
    // For a zoom of 2 pixels per unit, the guess is 24.75 floored to 24, minus 2, which is 22. The
    // loop then reaches 25, which is 50 pixels. For millimetres, 25 stays 25 after the
    // multiple-of-5 step and then drops to 20 after the multiple-of-10 step, so the final step is
    // 40 pixels.
    double step = std::max(1.0, std::floor(49.5 / f) - 2);
    while (WorldToPixels(m, step) <= 49)
        step += 1.0;
    if (m.unit == UnitType::Millimeter && step > 5)
        step -= std::fmod(step, 5.0);
    if (step > 10)
        step = std::trunc(step / 10) * 10;
    if (m.unit == UnitType::Centimeter && step < 10)
        step = 10;
    return step;
}

QString rulerLabel(double r, UnitType unit)
{
    // In centimetre documents the label rounds r / 10, so 150 becomes 15 and -15 becomes -2. Other
    // units truncate toward zero.
    const long long value = unit == UnitType::Centimeter ? std::llround(r / 10) : static_cast<long long>(std::trunc(r));
    return QString::number(value);
}

QString unitCornerText(UnitType unit)
{
    switch (unit) {
    case UnitType::Inch: return QStringLiteral("Inc");
    case UnitType::Pt: return QStringLiteral("Pt");
    case UnitType::Pixel: return QStringLiteral("Pix");
    case UnitType::Millimeter: return QStringLiteral("Mm");
    case UnitType::Centimeter: return QStringLiteral("Cm");
    }
    // Reached only by a unit value that the switch does not list, which gets an empty corner.
    return {};
}

void paintHorizontalRuler(QPainter& p, const RulerScene& s)
{
    p.save();
    // The clip starts at RulerSize, so the full-width fill below leaves the corner square alone.
    p.setClipRect(QRect(RulerSize, 0, s.client.width() - RulerSize, RulerSize));
    p.fillRect(QRect(0, 0, s.client.width(), RulerSize), s.face);
    const QRect page = pageRectToClient(s.mapping, QRectF(QPointF(0, 0), s.layout.page));
    p.fillRect(QRect(QPoint(page.left(), BandStart), QPoint(page.right(), BandEnd)), s.pageBand);
    p.setPen(s.tickColor);
    p.setFont(rulerFont());
    forEachTick(s, true, [&](double r, int x, int q1, int q2, int q3) {
        p.drawLine(x, BandStart, x, BandEnd);
        // The label starts 2 pixels right of its tick, in a 200-pixel box aligned to the top left.
        p.drawText(QRect(x + 2, BandStart, 200, RulerSize), Qt::AlignLeft | Qt::AlignTop,
                   rulerLabel(r, s.mapping.unit));
        for (int q : {q1, q2, q3})
            p.drawLine(q, ShortTickStart, q, BandEnd);
    });
    p.setPen(Qt::black);
    // The mouse line is drawn last, in black, over the ticks.
    p.drawLine(s.mouse.x(), BandStart, s.mouse.x(), BandEnd);
    p.restore();
}

void paintVerticalRuler(QPainter& p, const RulerScene& s)
{
    p.save();
    p.setClipRect(QRect(0, RulerSize, RulerSize, s.client.height() - RulerSize));
    p.fillRect(QRect(0, 0, RulerSize, s.client.height()), s.face);
    const QRect page = pageRectToClient(s.mapping, QRectF(QPointF(0, 0), s.layout.page));
    p.fillRect(QRect(QPoint(BandStart, page.top()), QPoint(BandEnd, page.bottom())), s.pageBand);
    p.setPen(s.tickColor);
    p.setFont(rulerFont());
    forEachTick(s, false, [&](double r, int y, int q1, int q2, int q3) {
        p.drawLine(BandStart, y, BandEnd, y);
        // The vertical ruler's labels sit 2 pixels below their tick and are drawn upright, not
        // turned.
        p.drawText(QRect(BandStart, y + 2, RulerSize, 200), Qt::AlignLeft | Qt::AlignTop,
                   rulerLabel(r, s.mapping.unit));
        for (int q : {q1, q2, q3})
            p.drawLine(ShortTickStart, q, BandEnd, q);
    });
    p.setPen(Qt::black);
    p.drawLine(BandStart, s.mouse.y(), BandEnd, s.mouse.y());
    p.restore();
}

void paintUnitCorner(QPainter& p, const RulerScene& s)
{
    p.save();
    p.fillRect(QRect(0, 0, RulerSize, RulerSize), s.face);
    p.setPen(s.cornerText);
    p.setFont(rulerFont());
    // The unit text is inset 5 pixels from the corner's top left.
    p.drawText(QRect(5, 5, RulerSize, RulerSize), Qt::AlignLeft | Qt::AlignTop, unitCornerText(s.mapping.unit));
    p.restore();
}

} // namespace kalvora
