#pragma once

#include <QString>

namespace kalvora {

class Block;
class PaperOptions;

// How a data field's value becomes text: formatted by the block's FormatSekli and GFormat, or
// the field's display text as it stands (the curved texts).
enum class FieldText { Formatted, Display };

// The characters a block shows. While designing (no options, or PrintMode 0): "DATA." and the
// field name, the expression, or the fixed text, by the content flags; during a run the field's
// value, the expression's result, or the fixed text. A later flag wins: EkranVeri over Script
// over DataVeri.
QString BlockValue(const Block& block, const PaperOptions* options, FieldText fieldText = FieldText::Formatted);

} // namespace kalvora
