#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A straight line from its "start" to its "end" point; both ends can attach to snap points.
class Line : public Block {
public:
    Line();

    // A line from "start" to "end"; hit within the hit pen of its outline, not in its box.
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// Replaces the standard points by the two connectable ends "start" and "end" at the given
// positions, each the other's centre point.
void addLineEnds(Block& block, QPointF start, QPointF end);

} // namespace kalvora
