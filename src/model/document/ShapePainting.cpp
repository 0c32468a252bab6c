/*
 * Paints shape paths. fillAndStroke fills with the fill style's brush, built from `brushBox` and
 * the device transform, unless the style is FillNone, and then strokes; strokeOnly only strokes.
 */
#include "model/document/ShapePainting.h"

#include "model/document/OutlineDrawing.h"

#include <QPainter>

namespace kalvora {

void fillAndStroke(QPainter& painter, const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke,
                   const QRectF& brushBox)
{
    if (fill.Style != FillStyleType::FillNone)
        painter.fillPath(path, fill.MakeBrush(brushBox, painter.deviceTransform()));
    strokeOnly(painter, path, stroke);
}

void strokeOnly(QPainter& painter, const QPainterPath& path, const StrokeStyle& stroke)
{
    strokePath(painter, path, stroke);
}

} // namespace kalvora
