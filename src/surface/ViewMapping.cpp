/*
 * Converts between document units and client pixels. The zoom factor is pixels per unit at the
 * mapping's dpi times its scale. A page point is shifted by the page offset into the area, has the
 * scroll subtracted, is scaled, and is moved past the ruler. areaToClient expresses the same
 * mapping for area coordinates as a transform, which the two rectangle conversions use.
 */
#include "surface/ViewMapping.h"

#include <algorithm>
#include <cmath>

namespace kalvora {

namespace {
// Rounds to a pixel, kept inside the int range however far the zoom goes.
int toPixel(double v)
{
    // A limit of 2^30 keeps the rounded result inside int.
    constexpr double Limit = 1 << 30;
    return int(std::lround(std::clamp(v, -Limit, Limit)));
}
} // namespace

double pixelsPerUnit(UnitType unit, double dpi)
{
    return dpi / unitsPerInch(unit);
}

float zoomFactor(const ViewMapping& m)
{
    return float(pixelsPerUnit(m.unit, m.dpi)) * m.scale;
}

double PixelsToWorld(const ViewMapping& m, double pixels)
{
    const float f = zoomFactor(m);
    // A zero or negative zoom gives 0 instead of dividing by it.
    return f > 0 ? pixels / f : 0.0;
}

int WorldToPixels(const ViewMapping& m, double length)
{
    return toPixel(length * zoomFactor(m));
}

QPoint WorldToClient(const ViewMapping& m, QPointF page)
{
    const double f = zoomFactor(m);
    // With page x 10, offset 100, scroll 80, zoom 2 and ruler 24, x is (10 + 100 - 80) * 2 + 24 =
    // 84.
    const double x = (page.x() + m.pageOffset.x() - m.scroll.x()) * f + m.ruler;
    const double y = (page.y() + m.pageOffset.y() - m.scroll.y()) * f + m.ruler;
    return {toPixel(x), toPixel(y)};
}

QPointF ClientToWorld(const ViewMapping& m, QPoint client)
{
    const double f = zoomFactor(m);
    if (f <= 0)
        return {};
    // This is the inverse of WorldToClient, without its rounding, narrowed to float.
    const float x = float((client.x() - m.ruler) / f + m.scroll.x() - m.pageOffset.x());
    const float y = float((client.y() - m.ruler) / f + m.scroll.y() - m.pageOffset.y());
    return {x, y};
}

QTransform areaToClient(const ViewMapping& m)
{
    const double f = zoomFactor(m);
    // Area coordinates already include the page offset, so only the scroll and the ruler appear
    // here.
    return QTransform(f, 0, 0, f, m.ruler - m.scroll.x() * f, m.ruler - m.scroll.y() * f);
}

QRect pageRectToClient(const ViewMapping& m, const QRectF& page)
{
    const QRectF r = page.normalized().translated(m.pageOffset);
    const QRectF device = areaToClient(m).mapRect(r);
    const QPoint topLeft(int(std::floor(device.left())), int(std::floor(device.top())));
    const QPoint bottomRight(int(std::ceil(device.right())), int(std::ceil(device.bottom())));
    // Flooring the top-left corner and ceiling the bottom-right corner include every pixel the
    // rectangle touches. The minus one accounts for QRect's inclusive right and bottom, so
    // 10.2..20.0 becomes left 10, right 19.
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QRectF clientRectToArea(const ViewMapping& m, const QRect& client)
{
    const QRectF r(client.left(), client.top(), client.width(), client.height());
    return areaToClient(m).inverted().mapRect(r);
}

} // namespace kalvora
