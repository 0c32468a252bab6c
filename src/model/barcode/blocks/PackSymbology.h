#pragma once

#include "model/barcode/blocks/PackTypes.h"
#include "model/barcode/blocks/ZintModules.h"

#include <QString>

namespace kalvora {

// The symbology that draws a value: EAN-13 with exactly 8 characters draws EAN-8, EAN-8 with
// exactly 13 characters draws EAN-13; the stored type is not changed.
TpsBarcodeSymbology packSymbologyFor(TpsBarcodeSymbology type, const QString& value);

// The libzint request for a symbology and value, or a request with symbology 0 for the
// symbologies libzint does not draw (bcNone, inverted and COOP 2 of 5,
// Swiss and Canadian postal codes, OPC, SISAC, the generic 4-state value).
// Whether `Barkod1D` draws the symbology; false for those zintRequestFor has no symbology for
// (they draw the "Bu barkod tipi çizilemiyor" box).
bool packSymbologyDrawn(TpsBarcodeSymbology type);

ZintRequest zintRequestFor(TpsBarcodeSymbology type, const QString& value, bool checkDigit);

} // namespace kalvora
