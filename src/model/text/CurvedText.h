#pragma once

#include "model/document/Schema.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kalvora {

// How a text runs along a curve: the settings that `beziertext` and `Bezier` share.
struct CurvedText {
    QString BezierTextYazi;
    std::int32_t BaslangicAci = 45; // stored, not used for drawing
    float HarfAralik = 5;           // letter spacing in device pixels when HarfAralikOto is off
    bool HarfAralikOto = true;      // spread the letters evenly over the curve
    std::int32_t Varalik = 0;       // distance from the curve in device pixels when VaralikOto is off
    bool VaralikOto = true;         // distance taken from the font height
    bool Tam = false;               // full ellipse instead of an arch
    bool Kilavuz = false;           // draw the guide curve
    bool Ters = false;              // run the text the other way
};

// Finds the curved-text settings inside an object of the declaring class.
using CurvedTextOf = CurvedText& (*)(Persistent&);

// The published properties of curved text, in declaration order.
std::vector<PropertyInfo> curvedTextProperties(CurvedTextOf of);

} // namespace kalvora
