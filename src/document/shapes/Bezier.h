#pragma once

#include "document/shapes/VertexShape.h"
#include "document/text/CurvedText.h"

namespace kalvora {

// An open Bézier curve through its vertices that can carry a text along itself.
class Bezier : public VertexShape, public CurvedText {
public:
    Bezier();

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
