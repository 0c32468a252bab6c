#pragma once

#include "document/Block.h"

namespace kalvora {

// A straight line from its "start" to its "end" point; both ends can attach to snap points.
class Line : public Block {
public:
    Line();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// Replaces the standard points by the two connectable ends "start" and "end" at the given
// positions, each the other's centre point.
void addLineEnds(Block& block, QPointF start, QPointF end);

} // namespace kalvora
