#pragma once

#include "encoders/common/QrCapacity.h"
#include "encoders/common/QrDataModes.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kalvora::encoders {

// The single segment that carries all the data: numeric, alphanumeric or byte mode; no ECI,
// Kanji, FNC1 or structured append.

// Numeric when every byte is a digit, else alphanumeric when every byte is in the
// 45-character table, else byte mode.
QrMode chooseQrMode(std::string_view bytes);

// Length in bits of mode indicator, character count and data for the version.
long qrSegmentBits(QrMode mode, std::size_t count, int version);

// The first version from firstVersion (1 when 0) up to 40 whose data capacity at the level
// holds the segment, or nothing.
std::optional<int> chooseQrVersion(std::string_view bytes, QrMode mode, QrLevel level, int firstVersion);

// The data codewords of the version: segment, terminator, zero fill to a byte, then the pad
// codewords 236 and 17 alternately. The data must fit (chooseQrVersion).
std::vector<int> qrDataCodewords(std::string_view bytes, QrMode mode, int version, QrLevel level);

} // namespace kalvora::encoders
