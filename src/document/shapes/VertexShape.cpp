/*
 * A vertex shape starts with one snap point at the centre and the HasVertices flag, and addVertex
 * adds free, connectable vertices. The macro gives each of the five subclasses a ClassInfo named
 * after it, derived from Block, with no properties.
 */
#include "document/shapes/VertexShape.h"

namespace kalvora {

VertexShape::VertexShape()
{
    Points.add(PointKind::pkBlockSnapPoint, 0.5, 0.5);
    setFlagWord(FlagWord() | BlockFlag::HasVertices);
}

BlockPoint& VertexShape::addVertex(double x, double y)
{
    // The name follows the total point count, not the number of vertices: with three points
    // already present the new point is vertex4.
    const QString name = QStringLiteral("vertex%1").arg(Points.count() + 1);
    BlockPoint& p = Points.add(PointKind::pkFreePoint, x, y, PointAlign::paScale, name);
    p.Style = psConnect;
    p.Move = MoveStyle::msFree;
    return p;
}

// Both functions share one static ClassInfo whose name is the class name as a string.
#define KALVORA_VERTEX_CLASS(Name)                                                    \
    const ClassInfo& Name::staticClassInfo()                                          \
    {                                                                                 \
        static const ClassInfo info(#Name, &Block::staticClassInfo(), {});            \
        return info;                                                                  \
    }                                                                                 \
    const ClassInfo& Name::classInfo() const { return staticClassInfo(); }

KALVORA_VERTEX_CLASS(Polygon)
KALVORA_VERTEX_CLASS(Polyline)
KALVORA_VERTEX_CLASS(Spline)
KALVORA_VERTEX_CLASS(FillSpline)
KALVORA_VERTEX_CLASS(FillBezier)

#undef KALVORA_VERTEX_CLASS

} // namespace kalvora
