#pragma once

#include "model/barcode/blocks/ZintModules.h"
#include "model/barcode/capture/DrawnSymbol.h"

namespace kalvora {

class Block;

// The symbol libzint made of `request` for the block, with the module size recordPackSymbol lays
// it out at on the block's printer dots (whole dots when `wholeDots`). Linear symbols hand over
// their bars, matrix symbols their modules, PDF417 its rows three modules high. Symbologies no
// reader here knows keep an empty reader name; GS1 data become their element string.
DrawnSymbol zintSymbol(const Block& block, const ZintRequest& request, const ZintModules& modules, bool wholeDots);

} // namespace kalvora
