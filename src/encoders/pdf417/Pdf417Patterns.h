#pragma once
#include <cstdint>

namespace kalvora::encoders::pdf417 {

// The 17-module pattern of a codeword (0-928) in cluster index 0, 1 or 2 (clusters 0, 3, 6), most
// significant bit = leftmost module, 1 = bar.
std::uint32_t codewordPattern(int clusterIndex, int codeword);

} // namespace kalvora::encoders::pdf417
