#pragma once

#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/TZelvok1D.h"
#include "model/barcode/capture/DrawnSymbol.h"

namespace kalvora {

// The reader's name of a linear symbology; empty for those no reader here knows.
QString linearReaderName(encoders::LinearSymbology symbology);

// The symbol an encoder lays out for `content`: its bars in modules of the encoder's (snapped)
// module width, or the encoder's reason when the value cannot be encoded.
DrawnSymbol linearSymbol(encoders::TAnaBarkod& encoder, encoders::LinearSymbology symbology, const QString& content);

// The Code 128 the component draws from its top-left corner, NarrowBarWidth a module; nothing
// for data it cannot encode.
DrawnSymbol zelvokSymbol(const encoders::TZelvok1D& component);

} // namespace kalvora
