/*
 * A rounded rectangle whose radius grip, radpoint, starts at (0.25, 1) in the unit box and moves
 * only horizontally; it has the common snap points and no fill.
 */
#include "document/shapes/RoundRect.h"

namespace kalvora {

RoundRect::RoundRect()
{
    BlockPoint& radius = Points.add(PointKind::pkBlockPoint, 0.25, 1, PointAlign::paScale, QStringLiteral("radpoint"));
    radius.Move = MoveStyle::msHorizontal;
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
}

const ClassInfo& RoundRect::staticClassInfo()
{
    static const ClassInfo info("RoundRect", &Block::staticClassInfo(), {});
    return info;
}

const ClassInfo& RoundRect::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
