#pragma once
// Reed-Solomon error correction of PDF417 and MicroPDF417: GF(929) with primitive element 3,
// generator (x - 3)(x - 3^2)...(x - 3^k) (ISO/IEC 15438, 5.7.2).
#include <vector>

namespace kalvora::encoders::pdf417 {

// The k error-correction codewords of the data, in symbol order (highest order first).
std::vector<int> errorCorrectionCodewords(const std::vector<int>& data, int count);

} // namespace kalvora::encoders::pdf417
