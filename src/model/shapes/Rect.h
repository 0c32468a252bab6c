#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A rectangle over the box, unfilled until a fill is chosen.
class Rect : public Block {
public:
    Rect();
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

// A rectangle filled white from the start.
class NewRect : public Rect {
public:
    NewRect();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
