/*
 * Builds an arrow whose axis runs from (0, 0.5) to (1, 0.5). It has grips for the head and shaft
 * heights, and each grip has a disabled clone that MovePoint keeps mirrored across the axis.
 */
#include "document/shapes/Arrow.h"

#include "document/shapes/Line.h"

namespace kalvora {

Arrow::Arrow(double headLength)
{
    using K = PointKind;
    addLineEnds(*this, {0, 0.5}, {1, 0.5});
    // The head grip starts headLength along the axis and can move freely.
    Points.add(K::pkBlockPoint, headLength, 0.2, PointAlign::paLeft, QStringLiteral("arrowheight")).Move =
        MoveStyle::msFree;
    Points.add(K::pkBlockPoint, 0.2, 0.8, PointAlign::paLeft, QStringLiteral("arrowheight_clone")).Enabled = false;
    Points.add(K::pkBlockPoint, 1, 0.4, PointAlign::paScale, QStringLiteral("lineheight")).Move =
        MoveStyle::msVertical;
    Points.add(K::pkBlockPoint, 1, 0.6, PointAlign::paScale, QStringLiteral("lineheight_clone")).Enabled = false;
}

void Arrow::MovePoint(BlockPoint& point, double x, double y)
{
    Block::MovePoint(point, x, y);
    // The axis is read from the "end" point after the base move, so the mirroring follows any
    // change to the axis.
    const double axis = pointY(QStringLiteral("end"));
    if (BlockPoint* clone = this->point(QStringLiteral("lineheight_clone")))
        clone->Y = 2 * axis - pointY(QStringLiteral("lineheight"));
    if (BlockPoint* clone = this->point(QStringLiteral("arrowheight_clone")))
        clone->Y = 2 * axis - pointY(QStringLiteral("arrowheight"));
}

const ClassInfo& Arrow::staticClassInfo()
{
    static const ClassInfo info("Arrow", &Block::staticClassInfo(), {});
    return info;
}

const ClassInfo& Arrow::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
