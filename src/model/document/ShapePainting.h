#pragma once

#include "model/document/FillStyle.h"
#include "model/document/StrokeStyle.h"

#include <QPainterPath>

class QPainter;

namespace kalvora {

// Fills a closed shape with the block's brush over `brushBox`, then draws its outline.
void fillAndStroke(QPainter& painter, const QPainterPath& path, const FillStyle& fill, const StrokeStyle& stroke,
                   const QRectF& brushBox);
// Draws an outline only (open shapes).
void strokeOnly(QPainter& painter, const QPainterPath& path, const StrokeStyle& stroke);

} // namespace kalvora
