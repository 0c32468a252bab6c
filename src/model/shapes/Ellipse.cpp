/*
 * Draws an ellipse inside the brush box, unfilled by default. It hit-tests against the ellipse
 * through the first and fifth points, and also against a band of the stroke width around that
 * ellipse.
 */
#include "model/shapes/Ellipse.h"

#include "model/document/ShapePainting.h"
#include "model/document/ViewMetrics.h"

#include <QPainter>

namespace kalvora {

Ellipse::Ellipse()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
}

void Ellipse::Draw(QPainter& painter)
{
    QPainterPath path;
    // The same brushBox is both the ellipse's bounds and the fill's bounds.
    path.addEllipse(brushBox());
    fillAndStroke(painter, path, Fill, Stroke, brushBox());
}

bool Ellipse::HitTest(double x, double y) const
{
    // The ellipse through the first and fifth points (the box corners), or its outline.
    const QRectF r(QPointF(Points[0].X, Points[0].Y), QPointF(Points[4].X, Points[4].Y));
    QPainterPath path;
    // normalized gives a positive width and height even when the fifth point lies above or left of
    // the first.
    path.addEllipse(r.normalized());
    if (path.contains(QPointF(x, y)))
        return true;
    QPainterPathStroker stroker;
    // This band is only the stroke width, narrower than the hit pen that onOutline uses.
    stroker.setWidth(Stroke.Width);
    return stroker.createStroke(path).contains(QPointF(x, y));
}

const ClassInfo& Ellipse::staticClassInfo()
{
    static const ClassInfo info("Ellipse", &Block::staticClassInfo(), {}, constructBlock<Ellipse>);
    return info;
}

const ClassInfo& Ellipse::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
