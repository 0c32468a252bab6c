// How a beziertext block draws its guide shape and its text along an arch or an ellipse.

#include "model/text/beziertext.h"

#include "model/document/ShapePainting.h"
#include "model/text/TextOnPath.h"

#include <QPainter>

#include <cmath>

namespace kalvora {

namespace {

// Control points lie this fraction of the box's height or width from their anchors.
constexpr double controlReach = 0.2761423587799072;

QPolygonF arch(const QRectF& r)
{
    const double kx = controlReach * r.width(), ky = controlReach * r.height();
    const double cx = r.center().x();
    return {r.bottomLeft(),     {r.left(), r.bottom() - ky},  {cx - kx, r.top()}, {cx, r.top()},
            {cx + kx, r.top()}, {r.right(), r.bottom() - ky}, r.bottomRight()};
}

QPolygonF ellipse(const QRectF& r)
{
    const double kx = controlReach * r.width(), ky = controlReach * r.height();
    const double cx = r.center().x(), cy = r.center().y();
    const double L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    return {{L, cy},      {L, cy - ky}, {cx - kx, T}, {cx, T},      {cx + kx, T}, {R, cy - ky}, {R, cy},
            {R, cy + ky}, {cx + kx, B}, {cx, B},      {cx - kx, B}, {L, cy + ky}, {L, cy}};
}

} // namespace

QPolygonF beziertext::curve(QSizeF size) const
{
    // The box shrunk by one pixel on every side; the ellipse takes its right and bottom edges
    // one pixel further in.
    QRectF r(QPointF(1, 1), QPointF(size.width() - 1, size.height() - 1));
    QPolygonF points = Tam ? ellipse(r.adjusted(0, 0, -1, -1)) : arch(r);
    if (Ters)
        std::reverse(points.begin(), points.end());
    return points;
}

void beziertext::Draw(QPainter& painter)
{
    QPainterPath guide;
    if (Tam)
        guide.addEllipse(brushBox());
    else
        guide.addRect(brushBox());
    fillAndStroke(painter, guide, Fill, Stroke, brushBox());

    const double perUnit = screenPixelsPerUnit(*this);
    const QSizeF pixels(std::round(Width() * perUnit), std::round(Height() * perUnit));
    if (pixels.isEmpty())
        return;
    const QPolygonF points = curve(pixels);
    painter.save();
    painter.scale(Width() / pixels.width(), Height() / pixels.height());
    if (Kilavuz) {
        QPainterPath path(points.first());
        for (int i = 1; i + 2 < points.size(); i += 3)
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
        painter.strokePath(path, QPen(Qt::black, 1));
    }
    drawCurvedText(painter, *this, *this, points);
    painter.restore();
}

} // namespace kalvora
