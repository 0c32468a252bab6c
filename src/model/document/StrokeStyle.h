#pragma once

#include "model/document/Color.h"
#include "model/document/Schema.h"
#include "model/document/StyleTypes.h"

#include <QPen>

namespace kalvora {

// How a block's outline is drawn.
class StrokeStyle : public Persistent {
public:
    std::uint8_t Alpha = 255;
    bool Clear = false;
    LineCapType Cap = LineCapType::CapFlat;
    Argb Color = 0xFF000000;
    LinePatternType Pattern = LinePatternType::LinePaternSolid;
    double Width = 0.02;

    // Copies everything but Alpha.
    void assign(const StrokeStyle& other);

    // The pen for this outline. Anchor caps, compound lines and triangle caps are beyond QPen:
    // draw outlines through `strokePath` to get them.
    QPen MakePen() const;

    const ClassInfo& classInfo() const override;
    static const ClassInfo& staticClassInfo();
};

} // namespace kalvora
