#pragma once

// Conversions between the view's client pixels and document coordinates. The view shows the
// scrollable area (page plus desk) at zoom `scale`; `scroll` is the area point drawn at the
// top-left corner of the drawing region, which begins right of and below the rulers.

#include "model/document/UnitType.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

namespace kalvora {

struct ViewMapping {
    double dpi = 96; // the screen's logical resolution
    UnitType unit = UnitType::Millimeter;
    float scale = 1.0f;
    int ruler = 0;      // ruler width in pixels, 0 without rulers
    QPointF pageOffset; // where the page's top-left lies in the area
    QPointF scroll;     // area point at the drawing region's top-left
};

// Device pixels per document unit at zoom 1.
double pixelsPerUnit(UnitType unit, double dpi);
// Device pixels per document unit at the mapping's zoom, held in single precision.
float zoomFactor(const ViewMapping& m);

double PixelsToWorld(const ViewMapping& m, double pixels);
int WorldToPixels(const ViewMapping& m, double length);

// Page coordinates <-> client pixels; ClientToWorld inverts WorldToClient without rounding.
QPoint WorldToClient(const ViewMapping& m, QPointF page);
QPointF ClientToWorld(const ViewMapping& m, QPoint client);

// Area coordinates -> client pixels, as a transform for painting.
QTransform areaToClient(const ViewMapping& m);
// A page rectangle's client bounds (outward to whole pixels).
QRect pageRectToClient(const ViewMapping& m, const QRectF& page);
// A client rectangle in area coordinates.
QRectF clientRectToArea(const ViewMapping& m, const QRect& client);

} // namespace kalvora
