#pragma once

#include "model/barcode/blocks/BarcodeTypes.h"
#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/TAnaBarkod.h"
#include "model/document/UnitType.h"

#include <QString>

namespace kalvora {

class TextBlock;

// The symbology that draws a value: EAN-13 with exactly 8 characters draws EAN-8, EAN-8 with
// exactly 13 characters draws EAN-13; every other type draws itself.
encoders::LinearSymbology linearSymbologyFor(TBarkodtipi type, const QString& value);

// The encoder's drawing unit for a document unit (centimetres draw in millimetres).
encoders::BirimTipi drawingUnitOf(UnitType unit);

// The encoder's font style bits (1 bold, 2 italic, 4 underline, 8 strikeout) from a caption.
std::int32_t linearFontStyle(const TextBlock& caption);

} // namespace kalvora
