#pragma once
// Turns a human-written GS1 element string into what the symbology encoders take: identifiers and
// data run together, with the group separator after every element of variable length.
#include "encoders/gs1/Gs1Settings.h"
#include "encoders/packresult/PackError.h"

#include <string>
#include <string_view>

namespace kalvora::encoders::gs1 {

struct Gs1Conversion {
    std::string text;      // empty when the conversion failed
    pack::PackError error; // erNone on success
};

Gs1Conversion convertGs1(std::string_view content, Fnc1Type type, Fnc1InputType inputType);

// The single input forms, exposed for tests and the fuzz target.
std::string convertPercent(std::string_view content);
std::string convertTilde(std::string_view content);
Gs1Conversion convertClassic(std::string_view content);

} // namespace kalvora::encoders::gs1
