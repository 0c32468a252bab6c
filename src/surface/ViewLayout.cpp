/*
 * Builds the scrollable area and the visible size in document units. It also clamps scroll
 * positions, turns them into scroll-bar values in hundredths of a unit, and turns wheel deltas
 * into single unit steps.
 */
#include "surface/ViewLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kalvora {

ViewLayout computeLayout(QSizeF page, TViewKind kind, QSize client, const ViewMapping& m)
{
    ViewLayout l;
    l.page = page;
    if (kind == TViewKind::vkPage) {
        l.area = QSizeF(3 * page.width(), 3 * page.height());
        // An offset of one page width and height puts the page in the middle cell of the 3 x 3
        // field.
        l.pageOffset = QPointF(page.width(), page.height());
    } else {
        l.area = page;
    }
    // The ruler is taken off both sides, because the drawing region starts after it.
    l.visible = QSizeF(PixelsToWorld(m, client.width() - m.ruler), PixelsToWorld(m, client.height() - m.ruler));
    // The area is never smaller than the visible size, so the largest scroll position is never
    // negative.
    l.area = l.area.expandedTo(l.visible);
    return l;
}

double clampScroll(double position, double visible, double area)
{
    // With area 300 and visible 120, positions stay within 0 to 180. When visible exceeds area,
    // the upper limit is 0.
    return std::clamp(position, 0.0, std::max(0.0, area - visible));
}

double applyScrollCode(double position, int code, double visible, double area)
{
    switch (code) {
    case 0: break;
    case ScrollPage: position += visible; break;
    case -ScrollPage: position -= visible; break;
    case ScrollEnd: position = area - visible; break;
    case -ScrollEnd: position = 0; break;
    // Codes between the named ones move by their own value.
    default: position += code; break;
    }
    return clampScroll(position, visible, area);
}

ScrollBarState scrollBarState(double area, double visible, double position, bool allowed)
{
    ScrollBarState s;
    const long long range = std::llround(area * 100);
    const long long page = std::llround(visible * 100);
    // The bar is shown only when it is allowed and the area is larger than what is visible.
    s.shown = allowed && area > visible;
    s.pageStep = int(std::clamp<long long>(page, 1, INT32_MAX));
    // With area 300 and visible 120, range is 30000 and page is 12000, so maximum is 18000.
    s.maximum = int(std::clamp<long long>(range - page, 0, INT32_MAX));
    s.value = int(std::clamp<long long>(std::llround(position * 100), 0, s.maximum));
    return s;
}

int wheelUnits(int& pending, int delta, int wheelScrollLines)
{
    // A setting of 0 lines counts as 1; one above 120 lines (or a negative one, the "one screen
    // at a time" setting read as signed) scrolls as a single notch does.
    const int lines = wheelScrollLines <= 0 || wheelScrollLines > 120 ? 1 : wheelScrollLines;
    const int divisor = std::max(1, 120 / lines);
    // A change of direction throws away the remainder gathered in the other direction.
    if ((pending > 0 && delta < 0) || (pending < 0 && delta > 0))
        pending = 0;
    pending += delta;
    const int q = pending / divisor;
    if (q == 0)
        return 0;
    pending -= q * divisor;
    // With 3 lines the divisor is 40. A delta of 120 gives q = 3 and leaves pending at 0, but the
    // call still returns only -1. A delta of 30 returns 0 and keeps 30 pending.
    return q > 0 ? -1 : 1;
}

} // namespace kalvora
