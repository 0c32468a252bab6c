#pragma once

#include "encoders/common/BitMatrix.h"
#include "encoders/common/QrCapacity.h"

#include <span>

namespace kalvora::encoders {

// A QR Code symbol in the standard layout (row 0 at the top, finders top-left, top-right and
// bottom-left) together with the map of its function modules.
struct QrMatrix {
    BitMatrix modules;
    BitMatrix function; // true for finder, separator, timing, alignment, format and version modules
};

// Function patterns and version information (from version 7) of a version; the format
// information area is reserved in the map and left light.
QrMatrix qrFunctionPatterns(int version);

// Places the codewords in the zigzag order of ISO/IEC 18004 7.7.3 over the non-function
// modules; remainder modules stay light.
void qrPlaceCodewords(QrMatrix& m, std::span<const int> codewords);

// Mask pattern 0-7 of ISO/IEC 18004 Table 10 applied (exclusive or) to the data modules.
void qrApplyMask(QrMatrix& m, int mask);

// The 15 format bits (level, mask, BCH code, format mask) in both copies, and the dark module.
void qrDrawFormat(QrMatrix& m, QrLevel level, int mask);

} // namespace kalvora::encoders
