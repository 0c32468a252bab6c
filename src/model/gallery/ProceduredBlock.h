#pragma once

#include "model/document/Block.h"
#include "model/gallery/Outline.h"

namespace kalvora {

// A block drawn through a fixed outline procedure stretched to its box, filled with the
// alternate rule so that figures inside figures show as holes. Connectors attach at the centre
// of its box.
class ProceduredBlock : public Block {
public:
    explicit ProceduredBlock(OutlineProcedure procedure = nullptr);

    // Set by each figure class at construction; never streamed or changed. Null draws nothing
    // but the caption.
    const OutlineProcedure OutlineProc;

    // The outline for the current box, in own coordinates.
    QPainterPath outlinePath() const;

    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// Fills `path` with the block's brush over its box and outlines it with its pen.
void drawGalleryOutline(Block& block, QPainter& painter, const QPainterPath& path);
// Anywhere in the box, or on the outline within the hit pen's reach.
bool hitsGalleryShape(const Block& block, const QPainterPath& path, double x, double y);

} // namespace kalvora
