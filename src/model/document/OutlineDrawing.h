#pragma once

// Outlines with everything a QPen lacks: triangle caps, anchor caps at the line ends, caps
// inside the dashes, and double and triple (compound) lines.

#include "model/document/StrokeStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace kalvora {

// Draws the outline of `path` as `style` says. Subpaths that end where they began are
// closed figures without end caps; the others get the start and end caps of `style.Cap`.
// A cleared style or a transparent colour draws nothing; a width of 0 or less draws a line
// one device pixel wide.
void strokePath(QPainter& painter, const QPainterPath& path, const StrokeStyle& style);

// The same for an open line through `points`.
void strokePolyline(QPainter& painter, const QPolygonF& points, const StrokeStyle& style);

// The area the outline covers, in the coordinates of `path`, curves flattened to about
// `flatness` units; empty for a cleared style or a width of 0 or less.
QPainterPath outlineArea(const QPainterPath& path, const StrokeStyle& style, qreal flatness);

} // namespace kalvora
