#pragma once

#include "encoders/common/BitMatrix.h"
#include "encoders/common/DataMatrixSizes.h"

#include <span>
#include <vector>

namespace kalvora::encoders {

// The fixed parts of an ECC 200 symbol, shared by every Data Matrix encoder: once the data
// codewords are chosen and padded, these two steps make the symbol.

// Where the check codewords of the ten blocks of 144 x 144 go. Strict: check codeword j of block
// b at position b + 10 j after the data, as for every other size (ISO/IEC 16022 as clarified
// in its latest revision). Rotated: the industry's long-standing layout, block b at position
// (b + 2) mod 10, which zint, BWIPP and most readers use and the only one zxing-cpp 1.4 reads.
enum class Ecc200Layout144 { Rotated, Strict };

// Data codewords (exactly size.dataCodewords of them, pads included) followed by the
// Reed-Solomon check codewords: GF(256) with polynomial 0x12D, generator roots a^1..a^n.
// Codeword i belongs to block i mod blocks; each block gets checkCodewords / blocks check
// codewords, placed interleaved the same way after the data (so 144 x 144 gets eight blocks
// of 156 and two of 155 data codewords; see Ecc200Layout144 for its check codewords).
std::vector<int> ecc200AddCheckCodewords(const DataMatrixSize& size, std::span<const int> data,
                                         Ecc200Layout144 layout = Ecc200Layout144::Rotated);

// The whole symbol (size.rows x size.cols, row 0 at the top) for the complete codeword stream
// of ecc200AddCheckCodewords: modules by the Annex F placement, each data region framed by its
// finder pattern and clock track.
BitMatrix ecc200Matrix(const DataMatrixSize& size, std::span<const int> codewords);

} // namespace kalvora::encoders
