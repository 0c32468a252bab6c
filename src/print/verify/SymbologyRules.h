#pragma once

#include <QString>

namespace kalvora::print {

// What verification needs to know of a symbology, by the reader's name of it.
struct SymbologyRule {
    const char* name = "";          // the reader's name ("EAN-13"); "" for the fallback rule
    int quietSide = 10;             // quiet zone left of a linear symbol, around a 2D one, in modules
    int quietEnd = 10;              // quiet zone right of a linear symbol, in modules
    double leastModule = 0;         // least X-dimension in millimetres; 0 when none is fixed
    bool addsCheckDigit = false;    // the symbol carries a modulo-10 check digit the content may leave out
    const char* gs1Identifier = ""; // the symbology identifier that announces GS1 data
    const char* reader = nullptr;   // the reader's format when it differs from name
};

// The rule of a symbology; a linear rule with ten-module quiet zones for a name not listed.
const SymbologyRule& symbologyRule(const QString& name);

} // namespace kalvora::print
