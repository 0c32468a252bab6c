#pragma once
// The module matrix of QR Code and Micro QR Code: function patterns, data placement, masking and
// format (and version) information (ISO/IEC 18004, 7.7 to 7.10).
#include "encoders/common/BitMatrix.h"
#include "encoders/pack/BitBuffer.h"
#include "encoders/pack/QrSettings.h"

namespace kalvora::encoders::pack {

// QR Code version 1-40; `bits` are the interleaved codewords, mask pattern reference 0-7.
BitMatrix buildQrMatrix(int version, QrEccLevel level, int mask, const BitBuffer& bits);

// Micro QR M1-M4 (version 1-4), symbol number 0-7 of the version and level, Micro mask 0-3.
BitMatrix buildMicroQrMatrix(int version, int symbolNumber, int microMask, const BitBuffer& bits);

} // namespace kalvora::encoders::pack
