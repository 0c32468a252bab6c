#pragma once

#include "document/Block.h"
#include "document/text/CurvedText.h"

namespace kalvora {

// Text along an arch or an ellipse inside the box.
class beziertext : public Block, public CurvedText {
public:
    beziertext();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
