#pragma once

#include "print/verify/SymbolFinding.h"

#include <QRectF>

#include <vector>

namespace kalvora {
class Block;
struct DrawnSymbol;
} // namespace kalvora

namespace kalvora::print {

// The printer resolution a symbol is checked at, dots per inch.
struct PrintResolution {
    double x = 300;
    double y = 300;
};

// Module size against the printer's dots: at least two dots a module, at least the symbology's
// least X-dimension, and the rounding of a module that is no whole number of dots (a warning).
std::vector<SymbolFinding> moduleFindings(const DrawnSymbol& symbol, PrintResolution dpi);

// The quiet zones of the symbol (in the label) against the other blocks of the label: a block
// whose box reaches into them covers them, unless it holds the whole symbol with its quiet zones
// (a background or a frame) or is the symbol's own block.
std::vector<SymbolFinding> quietZoneFindings(const DrawnSymbol& symbol, const std::vector<const Block*>& blocks);

// The name a message gives a block: its object name, else its block name.
QString blockDisplayName(const Block& block);

} // namespace kalvora::print
