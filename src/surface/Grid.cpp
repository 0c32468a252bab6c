/*
 * Draws the view's grid in client pixels: either lines every quarter ruler step, with every fourth
 * line in the stronger colour, or dots at the fixed horizontal and vertical spacings. Each axis is
 * reduced to an AxisSpan in page coordinates. indexRange turns that span into the indices that lie
 * both inside the grid's extent and in the window, and each index is mapped to client pixels.
 * Painter state is saved and antialiasing switched off around the whole grid, so lines stay one
 * pixel wide.
 */
#include "surface/Grid.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalvora {

namespace {

constexpr QRgb WholeStepLine = 0xFFDDDDDD;
constexpr QRgb QuarterStepLine = 0xFFEEEEEE;
constexpr QRgb BlankSheetDot = 0xFFBBBBBB;

// The page-coordinate span [from, to) of one axis that a grid covers, and the span the window
// shows, for picking only the lines or dots that can be seen.
struct AxisSpan {
    double from = 0;
    double to = 0;
    double shownFrom = 0;
    double shownTo = 0;
};

// The shown span is the window shifted into page coordinates: scroll 30, page offset 10 and
// visible 100 give [20, 120). from stays 0.
AxisSpan axisSpan(const GridScene& s, bool horizontal, bool lines)
{
    const ViewLayout& l = s.layout;
    const double offset = horizontal ? l.pageOffset.x() : l.pageOffset.y();
    const double scroll = horizontal ? s.mapping.scroll.x() : s.mapping.scroll.y();
    const double visible = horizontal ? l.visible.width() : l.visible.height();
    AxisSpan a;
    a.shownFrom = scroll - offset;
    a.shownTo = scroll - offset + visible;
    if (s.viewKind == TViewKind::vkPage) {
        a.to = horizontal ? l.page.width() : l.page.height();
    } else if (lines) {
        a.to = scroll + visible;
    } else {
        a.to = horizontal ? l.area.width() : l.page.height();
    }
    return a;
}

// The first and last index i with i x spacing inside the span and the window (from `first` on).
std::pair<long long, long long> indexRange(const AxisSpan& a, double spacing, long long first, bool inclusiveEnd)
{
    const double lo = std::max(a.from, a.shownFrom);
    const double hi = std::min(a.to, a.shownTo);
    // Example: span [0, 120), shown [20, 120), spacing 2.5 gives i0 = 8 and i1 = 48. Without an
    // inclusive end, 48 x 2.5 = 120 reaches the end, so i1 drops to 47.
    long long i0 = std::max<long long>(first, (long long)std::floor(lo / spacing));
    long long i1 = (long long)std::floor(hi / spacing);
    if (!inclusiveEnd && i1 * spacing >= a.to)
        --i1;
    return {i0, i1};
}

void paintLines(QPainter& p, const GridScene& s, bool vertical)
{
    const double spacing = s.rulerStep / 4;
    // Lines that would lie less than one pixel apart are skipped entirely; a ruler step of 10
    // gives a 2.5-unit spacing.
    if (spacing <= 0 || WorldToPixels(s.mapping, spacing) < 1)
        return;
    const AxisSpan along = axisSpan(s, vertical, true);
    const AxisSpan across = axisSpan(s, !vertical, true);
    const bool page = s.viewKind == TViewKind::vkPage;
    const double spanFrom = page ? 0 : across.shownFrom;
    const double spanTo = page ? across.to : across.shownTo;
    // In page view the end is inclusive, so a line on the page's far edge is drawn, and each line
    // spans the whole page across. Otherwise it spans only the shown part.
    const auto [i0, i1] = indexRange(along, spacing, 0, page);
    for (long long i = i0; i <= i1; ++i) {
        p.setPen(QColor::fromRgba(i % 4 == 0 ? WholeStepLine : QuarterStepLine));
        const double v = i * spacing;
        const QPoint a = WorldToClient(s.mapping, vertical ? QPointF(v, spanFrom) : QPointF(spanFrom, v));
        const QPoint b = WorldToClient(s.mapping, vertical ? QPointF(v, spanTo) : QPointF(spanTo, v));
        p.drawLine(a, b);
    }
}

void paintDots(QPainter& p, const GridScene& s)
{
    if (!fixedGridVisible(s))
        return;
    const bool page = s.viewKind == TViewKind::vkPage;
    // rgb() drops the colour's alpha. Both index ranges start at 1, so no dots sit on the page's
    // zero edges.
    const QColor color = page ? QColor(s.dotColor.rgb()) : QColor::fromRgba(BlankSheetDot);
    const auto [i0, i1] = indexRange(axisSpan(s, true, false), s.hSize, 1, false);
    const auto [j0, j1] = indexRange(axisSpan(s, false, false), s.vSize, 1, false);
    std::vector<QPoint> dots;
    for (long long j = j0; j <= j1; ++j) {
        dots.clear();
        for (long long i = i0; i <= i1; ++i)
            dots.push_back(WorldToClient(s.mapping, QPointF(i * s.hSize, j * s.vSize)));
        p.setPen(color);
        p.drawPoints(dots.data(), int(dots.size()));
    }
}

} // namespace

bool fixedGridVisible(const GridScene& s)
{
    // Both spacings must map to more than 3 pixels; otherwise paintDots draws nothing.
    return s.hSize > 0 && s.vSize > 0 && WorldToPixels(s.mapping, s.hSize) > 3 && WorldToPixels(s.mapping, s.vSize) > 3;
}

void paintGrid(QPainter& p, const GridScene& s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (s.kind == TGridKind::gkAuto) {
        paintLines(p, s, true);
        paintLines(p, s, false);
    } else {
        paintDots(p, s);
    }
    p.restore();
}

} // namespace kalvora
