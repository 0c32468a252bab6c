#pragma once

// Where the page lies in the scrollable area and how much of the area the window shows, all in
// document units; and the scrolling rules over that area.

#include "surface/ViewMapping.h"
#include "surface/ViewTypes.h"

#include <QSize>
#include <QSizeF>

namespace kalvora {

struct ViewLayout {
    QSizeF page;        // the label page
    QPointF pageOffset; // the page's top-left in the area
    QSizeF area;        // the scrollable extent
    QSizeF visible;     // what the drawing region shows
};

// `vkPage` puts the page in the middle of a 3 x 3 field of page-sized cells, `vkBlank` makes the
// area the page itself; either is raised to the visible size where smaller. `client` is the
// whole client size, rulers included.
ViewLayout computeLayout(QSizeF page, TViewKind kind, QSize client, const ViewMapping& m);

// Scroll codes per axis: 0 keeps the position, +-ScrollPage moves one visible extent,
// +-ScrollEnd goes to the end or the start, anything else moves that many whole units.
constexpr int ScrollPage = 0xFFFF;
constexpr int ScrollEnd = 0xFFFFFF;

// The position after applying a scroll code, clamped to [0, area - visible].
double applyScrollCode(double position, int code, double visible, double area);
double clampScroll(double position, double visible, double area);

// A scroll bar in hundredths of a unit. `maximum` is the largest position the bar can take
// (the area minus one page).
struct ScrollBarState {
    bool shown = false;
    int maximum = 0;
    int pageStep = 0;
    int value = 0;
};
ScrollBarState scrollBarState(double area, double visible, double position, bool allowed);

// Whole units to scroll for a wheel turn. `pending` gathers deltas smaller than one notch step,
// so that fine-grained wheels and touchpads still scroll; one unit per call at most.
int wheelUnits(int& pending, int delta, int wheelScrollLines);

} // namespace kalvora
