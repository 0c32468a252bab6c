#pragma once

#include <span>

namespace kalvora::encoders {

// Row and column coordinates of the alignment pattern centres of QR Code version 1-40
// (ISO/IEC 18004 Annex E, Table E.1); empty for version 1. Patterns go at every pair of them
// except the three that overlap a finder.
std::span<const int> qrAlignmentCentres(int version);

} // namespace kalvora::encoders
