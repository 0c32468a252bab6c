#pragma once

#include "encoders/gs1/Gs1Settings.h"
#include "model/barcode/capture/DrawnSymbol.h"

namespace kalvora::encoders::pack {
struct PackError;
}

namespace kalvora {

class Block;

// How a pack encoder was asked to encode: the reader's name of the symbology and the FNC1 settings.
struct PackRequest {
    QString symbology;
    encoders::gs1::Fnc1Type fnc1 = encoders::gs1::Fnc1Type::fnc1None;
    encoders::gs1::Fnc1InputType input = encoders::gs1::Fnc1InputType::gs1Separators;
};

// The symbol a pack encoder made of `value` for the block, with the module size paintPackMatrix
// lays it out at (a whole number of thousandths of the block's printer dots) and, for GS1 data,
// the element string the encoder took.
DrawnSymbol packMatrixSymbol(const Block& block, const encoders::BitMatrix& modules,
                             const encoders::pack::PackError& error, const PackRequest& request, const QString& value);

} // namespace kalvora
