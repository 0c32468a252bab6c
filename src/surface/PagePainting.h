#pragma once

// The view's background: the grey desk with the page and its shadow, or the white sheet; and the
// page border drawn over the grid. All in client pixels.

#include "surface/ViewLayout.h"

class QPainter;

namespace kalvora {

// The page's client rectangle: from its top-left pixel up to, not including, its bottom-right.
QRect pageClientRect(const ViewMapping& m, const ViewLayout& l);

// The drawing region: right of and below the rulers.
QRect drawingRegion(QSize client, int ruler);

void paintBackground(QPainter& painter, const ViewMapping& m, const ViewLayout& l, TViewKind kind, QSize client);
void paintPageBorder(QPainter& painter, const ViewMapping& m, const ViewLayout& l);

} // namespace kalvora
