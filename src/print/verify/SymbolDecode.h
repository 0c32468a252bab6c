#pragma once

#include <QString>

namespace kalvora {
struct DrawnSymbol;
}

namespace kalvora::print {

// What the reader made of a symbol.
struct DecodeOutcome {
    bool read = false;
    QString text;       // the content, FNC1 after the first as GS (29)
    QString identifier; // the symbology identifier ("]C1", "]d2", "]Q3")
};

// Whether zxing-cpp has a reader for the symbology the symbol names.
bool hasReader(const DrawnSymbol& symbol);

// Draws the module pattern alone, two pixels a module with its quiet zones, and reads it back
// with zxing-cpp for the symbology the symbol names. A symbology it has no reader for is not read.
DecodeOutcome decodeSymbol(const DrawnSymbol& symbol);

} // namespace kalvora::print
