/*
 * Builds a block arrow from six points: the two line ends from addLineEnds, a free "arrowheight"
 * grip, a vertical-only "lineheight" grip, and a disabled clone of each grip. MovePoint keeps each
 * clone at the mirror image of its grip about the y of "end", so dragging one edge of the head or
 * shaft moves the opposite edge too. outline reads the points back into a closed polygon, which
 * Draw fills and strokes.
 */
#include "model/shapes/Arrow.h"

#include "model/shapes/Line.h"

#include "model/document/ShapePainting.h"
#include "model/shapes/OutlineHit.h"

#include <QPolygonF>

#include <algorithm>

namespace kalvora {

Arrow::Arrow(double headLength)
{
    using K = PointKind;
    // addLineEnds clears Points, so it has to run before the four adds below. The ends sit at y
    // 0.5, so the axis starts at 0.5.
    addLineEnds(*this, {0, 0.5}, {1, 0.5});
    Points.add(K::pkBlockPoint, headLength, 0.2, PointAlign::paLeft, QStringLiteral("arrowheight")).Move =
        MoveStyle::msFree;
    // Only this clone's Y is read by outline. With the axis at 0.5, the grip's 0.2 mirrors to this
    // 0.8.
    Points.add(K::pkBlockPoint, 0.2, 0.8, PointAlign::paLeft, QStringLiteral("arrowheight_clone")).Enabled = false;
    // The shaft edges start at 0.4 and 0.6, symmetric about the 0.5 axis.
    Points.add(K::pkBlockPoint, 1, 0.4, PointAlign::paScale, QStringLiteral("lineheight")).Move = MoveStyle::msVertical;
    Points.add(K::pkBlockPoint, 1, 0.6, PointAlign::paScale, QStringLiteral("lineheight_clone")).Enabled = false;
}

void Arrow::MovePoint(BlockPoint& point, double x, double y)
{
    // The base move runs first, so the mirrors use the new positions. A move of "end" also
    // re-mirrors both clones about its new y.
    Block::MovePoint(point, x, y);
    const double axis = pointY(QStringLiteral("end"));
    if (BlockPoint* clone = this->point(QStringLiteral("lineheight_clone")))
        clone->Y = 2 * axis - pointY(QStringLiteral("lineheight"));
    if (BlockPoint* clone = this->point(QStringLiteral("arrowheight_clone")))
        clone->Y = 2 * axis - pointY(QStringLiteral("arrowheight"));
}

QPolygonF Arrow::outline() const
{
    // minmax makes y1 the smaller y whichever of the grip and its clone lies on that side of the
    // axis.
    const auto [y1, y2] =
        std::minmax({pointY(QStringLiteral("arrowheight")), pointY(QStringLiteral("arrowheight_clone"))});
    const auto [s1, s2] =
        std::minmax({pointY(QStringLiteral("lineheight")), pointY(QStringLiteral("lineheight_clone"))});
    const double xa = pointX(QStringLiteral("arrowheight"));
    const double xe = pointX(QStringLiteral("end"));
    const QPointF start(pointX(QStringLiteral("start")), pointY(QStringLiteral("start")));
    // The polygon runs from the tip at "start" to the head corner, in to the shaft edge, along the
    // shaft to the x of "end", across it, back to the head and to its other corner, and closes at
    // the tip.
    return QPolygonF{start, {xa, y1}, {xa, s1}, {xe, s1}, {xe, s2}, {xa, s2}, {xa, y2}, start};
}

void Arrow::Draw(QPainter& painter)
{
    QPainterPath path;
    path.addPolygon(outline());
    path.closeSubpath();
    fillAndStroke(painter, path, Fill, Stroke, box());
}

bool Arrow::HitTest(double x, double y) const
{
    // Hits anywhere in the box, including the empty corners around the head.
    return insideBox(*this, x, y);
}

const ClassInfo& Arrow::staticClassInfo()
{
    static const ClassInfo info("Arrow", &Block::staticClassInfo(), {}, constructBlock<Arrow>);
    return info;
}

const ClassInfo& Arrow::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
