#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A block arrow from "start" to "end", symmetric about the axis through "end": the head's
// width is set by "arrowheight", the shaft's by "lineheight"; their clones mirror them.
class Arrow : public Block {
public:
    // `headLength` is the x of "arrowheight" in document units (4 for arrows dropped into a
    // metric view).
    explicit Arrow(double headLength = 0.2);

    // Moves the point, then mirrors the two clones about the axis through "end".
    void MovePoint(BlockPoint& point, double x, double y) override;

    // The closed outline from "start" over the head and the shaft and back.
    QPolygonF outline() const;
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
