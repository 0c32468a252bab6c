/*
 * Paints a shape. fillAndStroke fills the path with the fill's brush sized to brushBox, unless the
 * fill style is none, and then strokes it through strokeOnly, which draws with the stroke's own
 * pen unless the stroke is clear.
 */
#include "document/ShapePainting.h"

#include <QPainter>

namespace kalvora {

void fillAndStroke(QPainter& painter, const QPainterPath& path, const FillStyle& fill,
                   const StrokeStyle& stroke, const QRectF& brushBox)
{
    if (fill.Style != FillStyleType::FillNone)
        painter.fillPath(path, fill.makeBrush(brushBox));
    strokeOnly(painter, path, stroke);
}

void strokeOnly(QPainter& painter, const QPainterPath& path, const StrokeStyle& stroke)
{
    if (stroke.Clear)
        return;
    painter.strokePath(path, stroke.makePen());
}

} // namespace kalvora
