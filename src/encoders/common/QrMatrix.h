#pragma once

#include "encoders/common/BitMatrix.h"
#include "encoders/common/QrCapacity.h"

#include <span>

namespace kalvora::encoders {

// A QR Code or Micro QR Code symbol in the standard layout (row 0 at the top, finders top-left,
// top-right and bottom-left; Micro QR only top-left) together with the map of its function modules.
struct QrMatrix {
    BitMatrix modules;
    BitMatrix function; // true for finder, separator, timing, alignment, format and version modules
};

// Function patterns and version information (from version 7) of a version 1-40; the format
// information area is reserved in the map (until qrDrawFormat it holds level M, mask 0).
QrMatrix qrFunctionPatterns(int version);
// The same for Micro QR M1-M4 (version 1-4): one finder, timing along the top row and the left
// column, the format information area reserved.
QrMatrix microQrFunctionPatterns(int version);

// Places the codewords in the zigzag order of ISO/IEC 18004 7.7.3 over the non-function
// modules; remainder modules stay light. Micro QR M1 and M3 end their data on a 4-bit codeword:
// the caller packs the whole bit stream into the codewords.
void qrPlaceCodewords(QrMatrix& m, std::span<const int> codewords);
void microQrPlaceCodewords(QrMatrix& m, std::span<const int> codewords);

// Mask pattern 0-7 of ISO/IEC 18004 Table 10 applied (exclusive or) to the data modules. Micro QR
// masks are the patterns of kMicroQrMaskPatterns.
void qrApplyMask(QrMatrix& m, int mask);

// The 15 format bits (level, mask, BCH code, format mask) in both copies, and the dark module.
void qrDrawFormat(QrMatrix& m, QrLevel level, int mask);
// The 15 Micro QR format bits (symbol number, Micro mask 0-3) in their single copy.
void microQrDrawFormat(QrMatrix& m, int symbolNumber, int microMask);

} // namespace kalvora::encoders
