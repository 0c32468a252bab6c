#pragma once

#include <vector>

namespace kalvora::encoders {

// The module placement of ECC 200 (ISO/IEC 16022 Annex F) over a mapping matrix of
// rows x cols (the data modules of all regions put together, finders removed).
// Entry [r * cols + c] says what module (r, c) shows:
//   >= 0                 codeword (entry >> 3), bit (entry & 7), bit 7 the most significant;
//   kPlacementDark/Light the fixed pattern of the lower right corner when the
//                        codewords leave it unfilled.
constexpr int kPlacementDark = -1;
constexpr int kPlacementLight = -2;

std::vector<int> ecc200Placement(int rows, int cols);

} // namespace kalvora::encoders
