#pragma once

#include "print/verify/SymbolDecode.h"
#include "print/verify/SymbolFinding.h"

#include <optional>
#include <vector>

namespace kalvora::print {

// What the content alone says before anything is read: a value the encoder refused, a GS1
// element with a wrong check digit.
std::vector<SymbolFinding> contentFindings(const DrawnSymbol& symbol);

// Whether what was read is the content the symbol must carry: the same text, or the text with
// the check digit the symbology adds (EAN, UPC, ITF-14), the UPC-E forms, Codabar without its
// start and stop characters; GS1 content with its symbology identifier.
std::optional<SymbolFinding> readFinding(const DrawnSymbol& symbol, const DecodeOutcome& outcome);

} // namespace kalvora::print
