/*
 * Draws a rectangle with four rounded corners whose radius follows the horizontal-only "radpoint"
 * grip. radius measures the grip's distance from the nearer side and clamps it to half the brush
 * box's width and height. outlinePath joins four cubic corners with straight edges, taking two
 * corners from the "righttop" and "leftbottom" points. Hit testing uses the box.
 */
#include "model/shapes/RoundRect.h"

#include "model/document/ShapePainting.h"
#include "model/shapes/OutlineHit.h"

#include <algorithm>

namespace kalvora {

RoundRect::RoundRect()
{
    // The grip is added before addCommonSnapPoints, so it is the first point.
    BlockPoint& radius = Points.add(PointKind::pkBlockPoint, 0.25, 1, PointAlign::paScale, QStringLiteral("radpoint"));
    radius.Move = MoveStyle::msHorizontal;
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
}

double RoundRect::radius() const
{
    const QRectF r = brushBox();
    const double x = pointX(QStringLiteral("radpoint"));
    // Example: Width 100 with the brush box starting at 0; a grip at 20 gives 20, and a grip at 90
    // with "righttop" at 100 gives 10. A 100 x 30 box then caps the radius at 15.
    double a = x <= Width() / 2 ? x - r.left() : pointX(QStringLiteral("righttop")) - x;
    // A grip outside the box would give a negative distance, which is raised to 0, giving square
    // corners.
    a = std::max(a, 0.0);
    return std::min({a, r.width() / 2, r.height() / 2});
}

QPainterPath RoundRect::outlinePath() const
{
    const QRectF r = brushBox();
    const double L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    // Each corner's control points lie 0.4a from the corner itself; with a = 10 they sit 4 units
    // from it.
    const double a = radius(), k = 0.4 * a;
    // The top-right corner takes R and T from `righttop`, the bottom-left L and B from `leftbottom`.
    const double rtX = pointX(QStringLiteral("righttop")), rtY = pointY(QStringLiteral("righttop"));
    const double lbX = pointX(QStringLiteral("leftbottom")), lbY = pointY(QStringLiteral("leftbottom"));
    // The path starts on the left edge a below the top, and the top-left corner uses L and T of
    // the brush box.
    QPainterPath path({L, T + a});
    path.cubicTo({L, T + k}, {L + k, T}, {L + a, T});
    path.lineTo(rtX - a, rtY);
    path.cubicTo({rtX - k, rtY}, {rtX, rtY + k}, {rtX, rtY + a});
    // The bottom-right corner uses R and B of the brush box rather than a snap point.
    path.lineTo(R, B - a);
    path.cubicTo({R, B - k}, {R - k, B}, {R - a, B});
    path.lineTo(lbX + a, lbY);
    path.cubicTo({lbX + k, lbY}, {lbX, lbY - k}, {lbX, lbY - a});
    // Closing draws the left edge back up to the start.
    path.closeSubpath();
    return path;
}

void RoundRect::Draw(QPainter& painter)
{
    fillAndStroke(painter, outlinePath(), Fill, Stroke, brushBox());
}

bool RoundRect::HitTest(double x, double y) const
{
    // The test uses the box, so the cut-away corners still hit.
    return insideBox(*this, x, y);
}

const ClassInfo& RoundRect::staticClassInfo()
{
    static const ClassInfo info("RoundRect", &Block::staticClassInfo(), {}, constructBlock<RoundRect>);
    return info;
}

const ClassInfo& RoundRect::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
