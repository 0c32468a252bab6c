#pragma once

#include "model/document/Block.h"
#include "model/text/CurvedText.h"

namespace kalvora {

// Text along an arch or an ellipse inside the box.
class beziertext : public Block, public CurvedText {
public:
    beziertext();

    // The curve the text runs along, in screen pixels of a box `size` pixels large: an arch of
    // 7 Bézier points from the bottom-left corner over the top to the bottom-right corner, or
    // with `Tam` an ellipse of 13 points from the middle of the left side over the top;
    // reversed with `Ters`.
    QPolygonF curve(QSizeF size) const;
    // The guide shape, then the text along the curve.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
