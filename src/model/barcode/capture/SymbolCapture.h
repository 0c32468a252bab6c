#pragma once

#include "model/barcode/capture/DrawnSymbol.h"

#include <QPicture>

#include <vector>

class QPainter;

namespace kalvora {

// A paint device that takes the symbols of the barcode blocks painted on it instead of their
// drawing: a block finds it as its painter's device, hands over what it would draw and draws
// nothing. Everything else painted on it is recorded and never played.
class SymbolCapture : public QPicture {
public:
    std::vector<DrawnSymbol> symbols;
};

// The capture the painter paints on, or null when it paints anywhere else.
SymbolCapture* symbolCaptureOf(QPainter& painter);

// Adds the block's symbol with the painter's current transform; false (and nothing added) when
// the painter paints on no capture, so the caller draws as usual.
bool captureSymbol(QPainter& painter, const Block& block, DrawnSymbol symbol);

// Whether a block hands a symbol to a capture: one of the barcode block classes.
bool mayDrawSymbol(const Block& block);

} // namespace kalvora
