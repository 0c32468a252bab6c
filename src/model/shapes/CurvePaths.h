#pragma once

// Paths through the vertices of a vertex shape: cardinal splines and chains of cubic Béziers.

#include <QPainterPath>
#include <QPolygonF>

namespace kalvora {

// A cardinal spline through `points` (open or closed), each piece a cubic Bézier whose control
// points lie along the neighbours' chord scaled by `tension` x 0.3. Fewer than two points give
// an empty path.
QPainterPath cardinalSpline(const QPolygonF& points, double tension, bool closed);

// Cubic Béziers: the first point, then three points per curve. A point count other than
// 3n + 1 (n >= 1) gives an empty path.
QPainterPath bezierChain(const QPolygonF& points, bool closed);

} // namespace kalvora
