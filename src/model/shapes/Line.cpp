/*
 * Gives line-like blocks two connectable end points, each naming and pointing at the other as its
 * centre. A Line is drawn and hit-tested as the segment between Points[0] and Points[1]. Line adds
 * a third, vertical-only point after the ends, so drawing relies on addLineEnds having put the
 * ends first.
 */
#include "model/shapes/Line.h"

#include "model/document/OutlineDrawing.h"
#include "model/shapes/OutlineHit.h"

namespace kalvora {

namespace {

BlockPoint& addEnd(Block& block, PointKind kind, PointAlign align, QPointF at, const QString& name,
                   const QString& centre)
{
    // Points.add returns the new point, so its style, move mode and centre name can be set in
    // place.
    BlockPoint& p = block.Points.add(kind, at.x(), at.y(), align, name);
    p.Style = psConnect;
    p.Move = MoveStyle::msFree;
    p.CenterPointName = centre;
    return p;
}

} // namespace

void addLineEnds(Block& block, QPointF start, QPointF end)
{
    const QString startName = QStringLiteral("start");
    const QString endName = QStringLiteral("end");
    // Clearing first makes the ends Points[0] and Points[1], which Line::Draw and Line::HitTest
    // index directly.
    block.Points.clear();
    BlockPoint& s = addEnd(block, PointKind::pkLeftRotate, PointAlign::paLeft, start, startName, endName);
    BlockPoint& e = addEnd(block, PointKind::pkRightRotate, PointAlign::paRight, end, endName, startName);
    // Each end's centre is set both by name, in addEnd, and by pointer, here, to the opposite end.
    s.centre = &e;
    e.centre = &s;
}

Line::Line()
{
    addLineEnds(*this, {0, 0}, {1, 0});
    // Carried and streamed, but never an active grip: a line has no vertex flag.
    Points.add(PointKind::pkFreePoint, 0.5, 0, PointAlign::paScale, QStringLiteral("top")).Move = MoveStyle::msVertical;
}

void Line::Draw(QPainter& painter)
{
    strokePolyline(painter, QPolygonF{Points[0].pos(), Points[1].pos()}, Stroke);
}

bool Line::HitTest(double x, double y) const
{
    QPainterPath path(Points[0].pos());
    path.lineTo(Points[1].pos());
    // onOutline uses flat caps, so a point beyond either end misses even when it lies within the
    // pen's half-width.
    return onOutline(path, {x, y}, Stroke.Width);
}

const ClassInfo& Line::staticClassInfo()
{
    static const ClassInfo info("Line", &Block::staticClassInfo(), {}, constructBlock<Line>);
    return info;
}

const ClassInfo& Line::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
