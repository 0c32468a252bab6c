#pragma once

#include "encoders/common/QrCapacity.h"

#include <span>
#include <vector>

namespace kalvora::encoders {

// The final codeword sequence of QR Code: the data codewords split into the blocks of the version
// and level, Reed-Solomon check codewords for each block (GF(256) with polynomial 0x11D, generator
// roots a^0..a^(n-1)), then data and check codewords interleaved block by block (ISO/IEC 18004 7.6).
std::vector<int> qrInterleave(std::span<const int> data, int version, QrLevel level);

} // namespace kalvora::encoders
