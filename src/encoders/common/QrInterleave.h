#pragma once

#include "encoders/common/QrCapacity.h"

#include <span>
#include <vector>

namespace kalvora::encoders {

// The Reed-Solomon check codewords of one block (GF(256) with polynomial 0x11D, generator roots
// a^0..a^(count-1)); Micro QR has a single block.
std::vector<int> qrCheckCodewords(std::span<const int> data, int count);

// The final codeword sequence of QR Code: the data codewords split into the blocks of the version
// and level, check codewords for each block (qrCheckCodewords), then data and check codewords interleaved block by block (ISO/IEC 18004 7.6).
std::vector<int> qrInterleave(std::span<const int> data, int version, QrLevel level);

} // namespace kalvora::encoders
