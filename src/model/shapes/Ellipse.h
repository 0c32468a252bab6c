#pragma once

#include "model/document/Block.h"

namespace kalvora {

// The ellipse inscribed in the box.
class Ellipse : public Block {
public:
    Ellipse();
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
