#pragma once

// Hit tests of drawn outlines: a point hits a line when it lies under a pen five screen pixels
// wider than the block's stroke.

#include <QPainterPath>
#include <QPointF>

namespace kalvora {

class Block;

// The width of the hit pen for a stroke of `strokeWidth` document units.
double hitPenWidth(double strokeWidth);
// The point lies under the hit pen drawn along `path`.
bool onOutline(const QPainterPath& path, QPointF p, double strokeWidth);
// The point lies inside the closed `path` (alternate rule) or under its hit pen.
bool onFilledShape(const QPainterPath& path, QPointF p, double strokeWidth);
// 0 <= x <= Width and 0 <= y <= Height.
bool insideBox(const Block& block, double x, double y);

} // namespace kalvora
