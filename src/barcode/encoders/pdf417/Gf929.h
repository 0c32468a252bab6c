#pragma once
// Reed-Solomon error correction of PDF417 and MicroPDF417 over the prime field GF(929), generator
// polynomial (x - 3)(x - 3^2)...(x - 3^k) (ISO/IEC 15438, 5.7.2).
#include <vector>

namespace kalvora::encoders::pdf417 {

// Coefficients a0..a(k-1) of the generator polynomial of degree k, lowest order first (the leading
// coefficient 1 is left out).
std::vector<int> generatorCoefficients(int count);

// The k error-correction codewords of the data, in symbol order (highest order first).
std::vector<int> errorCorrectionCodewords(const std::vector<int>& data, int count);

}  // namespace kalvora::encoders::pdf417
