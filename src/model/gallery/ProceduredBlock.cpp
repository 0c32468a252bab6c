/*
 * Draws and hit-tests blocks whose outline comes from a procedure pointer. The path is rebuilt
 * from the current width and height on every call.
 */
#include "model/gallery/ProceduredBlock.h"

#include "model/document/ShapePainting.h"
#include "model/shapes/OutlineHit.h"

namespace kalvora {

ProceduredBlock::ProceduredBlock(OutlineProcedure procedure) : OutlineProc(procedure)
{
    // The centre snap point where connectors attach.
    Points.add(PointKind::pkBlockSnapPoint, 0.5, 0.5);
}

QPainterPath ProceduredBlock::outlinePath() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (OutlineProc)
        OutlineProc(path, float(Width()), float(Height()));
    return path;
}

void ProceduredBlock::Draw(QPainter& painter)
{
    drawGalleryOutline(*this, painter, outlinePath());
}

bool ProceduredBlock::HitTest(double x, double y) const
{
    return hitsGalleryShape(*this, outlinePath(), x, y);
}

const ClassInfo& ProceduredBlock::staticClassInfo()
{
    // Registered under the name "ProceduredBlock", with Block as its base and no properties of its
    // own. Gallery classes that have outlines name it as their base.
    static const ClassInfo info("ProceduredBlock", &Block::staticClassInfo(), {});
    return info;
}

const ClassInfo& ProceduredBlock::classInfo() const
{
    return staticClassInfo();
}

void drawGalleryOutline(Block& block, QPainter& painter, const QPainterPath& path)
{
    fillAndStroke(painter, path, block.Fill, block.Stroke, block.brushBox());
}

bool hitsGalleryShape(const Block& block, const QPainterPath& path, double x, double y)
{
    // The caption covers the whole box, so the unfilled parts (a torus's hole) hit as well.
    return insideBox(block, x, y) || onFilledShape(path, {x, y}, block.Stroke.Width);
}

} // namespace kalvora
