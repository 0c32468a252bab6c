#pragma once

// The filled figures at the ends of lines and dashes.

#include "model/document/StrokeParts.h"

#include <QPainterPath>

namespace kalvora {

// The figure of `kind` at the end point `tip` of a line of `width` whose last stretch runs
// in `direction` (a unit vector pointing out of the line). Flat gives an empty path.
// Anchors scale with the width: the arrow is 2 widths long with its point on `tip`, the
// round anchor 2 widths across, the diamond 2 widths corner to corner, the square as wide
// as the round anchor's inscribed square; all but the arrow are centred on `tip`.
QPainterPath lineEndShape(LineEnd kind, QPointF tip, QPointF direction, qreal width);

// How far the line itself stops short of its end under this figure (the arrow's point
// would otherwise be blunted by the line).
qreal lineEndInset(LineEnd kind, qreal width);

} // namespace kalvora
