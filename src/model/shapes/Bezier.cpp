/*
 * Strokes an open curve read from the vertices as a chain of cubic Béziers, and lays
 * BezierTextYazi along the vertex polygon when that text is not blank. The text is placed in
 * screen pixels: drawText scales the vertices up, reverses their order when Ters is set, and
 * scales the painter down so the text lands back in the block's coordinates.
 */
#include "model/shapes/Bezier.h"

#include "model/document/ShapePainting.h"
#include "model/shapes/CurvePaths.h"
#include "model/text/TextOnPath.h"

#include <QPainter>

#include <algorithm>

namespace kalvora {

Bezier::Bezier()
{
    EkranVeriText = BezierTextYazi; // empty: a curve carries no text until one is given
}

QPainterPath Bezier::outlinePath() const
{
    // A vertex count that is not 3n + 1 gives an empty path, so nothing is stroked, though text
    // may still be drawn.
    return bezierChain(vertices(), false);
}

void Bezier::Draw(QPainter& painter)
{
    if (inVertexEditing())
        drawControlPolygon(painter);
    // Only stroked, never filled, because the curve is open.
    strokeOnly(painter, outlinePath(), Stroke);
    if (!BezierTextYazi.trimmed().isEmpty())
        drawText(painter);
}

void Bezier::drawText(QPainter& painter) const
{
    // The vertices in screen pixels, the text along them, and back to own coordinates.
    const double perUnit = screenPixelsPerUnit(*this);
    QPolygonF pixels;
    // Example: at 10 pixels per unit the vertex (2, 3) becomes (20, 30).
    for (const QPointF& p : vertices())
        pixels << p * perUnit;
    if (Ters)
        std::reverse(pixels.begin(), pixels.end());
    painter.save();
    // Scaling by the inverse factor maps the pixel positions back; save and restore keep that
    // scale from reaching later drawing.
    painter.scale(1 / perUnit, 1 / perUnit);
    drawCurvedText(painter, *this, *this, pixels);
    painter.restore();
}

const ClassInfo& Bezier::staticClassInfo()
{
    static const ClassInfo info(
        "Bezier", &Block::staticClassInfo(),
        curvedTextProperties([](Persistent& o) -> CurvedText& { return static_cast<Bezier&>(o); }),
        constructBlock<Bezier>);
    return info;
}

const ClassInfo& Bezier::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
