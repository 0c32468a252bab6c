/*
 * Draws and hit-tests shapes whose outline runs through the block's vertex points, and registers
 * the five concrete kinds with the class registry. Each subclass only builds its outline from
 * vertices(). The shared Draw and HitTest then either fill and stroke that outline or only stroke
 * it, depending on isClosed(). addVertex names each new point so that vertices() can find it
 * again. FillBezier also shows its control polygon while its vertices are being edited.
 */
#include "model/shapes/VertexShape.h"

#include "model/document/ShapePainting.h"
#include "model/document/ViewMetrics.h"
#include "model/shapes/CurvePaths.h"
#include "model/shapes/OutlineHit.h"

#include <QPainter>

namespace kalvora {

namespace {

// The same tension is used for Spline and FillSpline, so the open and the filled variant bend
// alike through the same vertices.
constexpr double splineTension = 0.5;

} // namespace

VertexShape::VertexShape()
{
    // A snap point at (0.5, 0.5), added before any vertex exists.
    Points.add(PointKind::pkBlockSnapPoint, 0.5, 0.5);
    setFlagWord(FlagWord() | BlockFlag::HasVertices);
}

BlockPoint& VertexShape::addVertex(double x, double y)
{
    // The number counts every point already present, including the snap point, so it is not the
    // vertex's index among the vertices.
    const QString name = QStringLiteral("vertex%1").arg(Points.count() + 1);
    BlockPoint& p = Points.add(PointKind::pkFreePoint, x, y, PointAlign::paScale, name);
    p.Style = psConnect;
    p.Move = MoveStyle::msFree;
    return p;
}

QPolygonF VertexShape::vertices() const
{
    QPolygonF result;
    // Selection is by name substring: any point whose name contains "vertex" joins the outline, in
    // stored point order.
    for (const auto& p : Points)
        if (p->Name.contains(QLatin1String("vertex")))
            result << p->pos();
    return result;
}

void VertexShape::Draw(QPainter& painter)
{
    const QPainterPath path = outlinePath();
    // Closed kinds fill over the whole box before stroking; open kinds get no fill at all.
    if (isClosed())
        fillAndStroke(painter, path, Fill, Stroke, box());
    else
        strokeOnly(painter, path, Stroke);
}

bool VertexShape::HitTest(double x, double y) const
{
    const QPainterPath path = outlinePath();
    // Closed kinds hit anywhere on the filled area, open kinds only along the line; the stroke
    // width is passed to both tests.
    return isClosed() ? onFilledShape(path, {x, y}, Stroke.Width) : onOutline(path, {x, y}, Stroke.Width);
}

bool VertexShape::inVertexEditing() const
{
    return editMode() == TBlockEditMode::bemSegment && isFocused();
}

void VertexShape::drawControlPolygon(QPainter& painter) const
{
    painter.save();
    // A half-transparent grey dotted pen with no brush, so the polyline is never filled.
    painter.setPen(QPen(QColor::fromRgba(0xAA808080), PixelSize, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(vertices());
    painter.restore();
}

QPainterPath Polygon::outlinePath() const
{
    QPainterPath path;
    const QPolygonF v = vertices();
    // Fewer than two vertices give an empty path, so nothing is drawn and hit tests run against an
    // empty outline.
    if (v.size() >= 2) {
        path.addPolygon(v);
        path.closeSubpath();
    }
    return path;
}

QPainterPath Polyline::outlinePath() const
{
    QPainterPath path;
    const QPolygonF v = vertices();
    if (v.size() >= 2)
        path.addPolygon(v);
    return path;
}

QPainterPath Spline::outlinePath() const
{
    // Differs from FillSpline only in the last argument; an open curve is only stroked.
    return cardinalSpline(vertices(), splineTension, false);
}

QPainterPath FillSpline::outlinePath() const
{
    return cardinalSpline(vertices(), splineTension, true);
}

QPainterPath FillBezier::outlinePath() const
{
    return bezierChain(vertices(), true);
}

void FillBezier::Draw(QPainter& painter)
{
    // Drawing the control polygon first lets the filled curve paint over it.
    if (inVertexEditing())
        drawControlPolygon(painter);
    VertexShape::Draw(painter);
}

// Defines both class-info methods for one kind: a single lazily built ClassInfo with the kind's
// name, Block as parent, no own properties and a factory for the kind.
#define KALVORA_VERTEX_CLASS(Name)                                                                                     \
    const ClassInfo& Name::staticClassInfo()                                                                           \
    {                                                                                                                  \
        static const ClassInfo info(#Name, &Block::staticClassInfo(), {}, constructBlock<Name>);                       \
        return info;                                                                                                   \
    }                                                                                                                  \
    const ClassInfo& Name::classInfo() const                                                                           \
    {                                                                                                                  \
        return staticClassInfo();                                                                                      \
    }

KALVORA_VERTEX_CLASS(Polygon)
KALVORA_VERTEX_CLASS(Polyline)
KALVORA_VERTEX_CLASS(Spline)
KALVORA_VERTEX_CLASS(FillSpline)
KALVORA_VERTEX_CLASS(FillBezier)

#undef KALVORA_VERTEX_CLASS

} // namespace kalvora
