#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A rectangle with rounded corners; the `radpoint` grip sets the radius.
class RoundRect : public Block {
public:
    RoundRect();

    // The corner radius from the `radpoint` grip, cut to half the smaller side.
    double radius() const;
    QPainterPath outlinePath() const;
    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
