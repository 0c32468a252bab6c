#pragma once

#include "model/shapes/VertexShape.h"
#include "model/text/CurvedText.h"

namespace kalvora {

// An open Bézier curve through its vertices that can carry a text along itself.
class Bezier : public VertexShape, public CurvedText {
public:
    Bezier();

    QPainterPath outlinePath() const override;
    bool isClosed() const override { return false; }
    // In vertex editing the dotted control line first; then the curve; then the text along it.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    void drawText(QPainter& painter) const;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
