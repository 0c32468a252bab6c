#pragma once

#include "model/document/Block.h"

namespace kalvora {

// A Code 128 symbol drawn by the Code 128 component.
class Dovrin1d : public Block {
public:
    Dovrin1d();

    QString BarkodYazi = QStringLiteral("869012341234");
    bool AutoSize = true; // stored only

    // Code 128 from the top-left corner, modules half a drawing unit wide, bars the block's
    // height, as wide as the value needs; the digits go under the block's rectangle.
    void Draw(QPainter& painter) override;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
