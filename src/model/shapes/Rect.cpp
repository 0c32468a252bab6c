/*
 * Fills and strokes a rectangle over the brush box, unfilled by default. NewRect differs only in
 * starting with a solid white fill. Any point in the box hits.
 */
#include "model/shapes/Rect.h"

#include "model/document/ShapePainting.h"
#include "model/shapes/OutlineHit.h"

#include <QPainter>

namespace kalvora {

Rect::Rect()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
}

void Rect::Draw(QPainter& painter)
{
    QPainterPath path;
    path.addRect(brushBox());
    fillAndStroke(painter, path, Fill, Stroke, brushBox());
}

bool Rect::HitTest(double x, double y) const
{
    return insideBox(*this, x, y);
}

const ClassInfo& Rect::staticClassInfo()
{
    static const ClassInfo info("Rect", &Block::staticClassInfo(), {}, constructBlock<Rect>);
    return info;
}

const ClassInfo& Rect::classInfo() const
{
    return staticClassInfo();
}

NewRect::NewRect()
{
    Fill.Style = FillStyleType::FillSolid;
    Fill.Color = 0xFFFFFFFF;
}

const ClassInfo& NewRect::staticClassInfo()
{
    static const ClassInfo info("NewRect", &Block::staticClassInfo(), {}, constructBlock<NewRect>);
    return info;
}

const ClassInfo& NewRect::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
