/*
 * Provides the hit tests shared by the shape blocks: a point under a widened outline, a point
 * inside a closed path or on its outline, and a point inside the block's box in block coordinates.
 */
#include "model/shapes/OutlineHit.h"

#include "model/document/Block.h"
#include "model/document/ViewMetrics.h"

#include <QPainterPathStroker>

namespace kalvora {

double hitPenWidth(double strokeWidth)
{
    // Example: a stroke 2 units wide gives a hit pen of 5 x PixelSize + 2.
    return 5.0 * PixelSize + strokeWidth;
}

bool onOutline(const QPainterPath& path, QPointF p, double strokeWidth)
{
    QPainterPathStroker stroker;
    stroker.setWidth(hitPenWidth(strokeWidth));
    // Flat caps add nothing past the path's ends, and round joins keep corners covered.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path).contains(p);
}

bool onFilledShape(const QPainterPath& path, QPointF p, double strokeWidth)
{
    QPainterPath closed = path;
    // The copy leaves the caller's fill rule alone; with odd-even, regions enclosed an even number
    // of times count as outside.
    closed.setFillRule(Qt::OddEvenFill);
    return closed.contains(p) || onOutline(path, p, strokeWidth);
}

bool insideBox(const Block& block, double x, double y)
{
    // The bounds are inclusive, so points on the edges hit.
    return x >= 0 && x <= block.Width() && y >= 0 && y <= block.Height();
}

} // namespace kalvora
