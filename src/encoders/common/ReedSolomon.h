#pragma once

#include "encoders/common/GaloisField.h"

#include <span>
#include <vector>

namespace kalvora::encoders {

// Systematic Reed-Solomon encoder with the generator polynomial
//   g(x) = (x - a^first) (x - a^(first+1)) ... (x - a^(first+n-1))
// over a field given by the caller (a = its primitive element). QR Code uses first = 0 over
// GF(256)/0x11D, Data Matrix first = 1 over GF(256)/0x12D, PDF417 first = 1 over GF(929)/3.
// The check symbols are -(d(x) x^n mod g(x)), highest power first, so that data followed by
// checks is a multiple of g(x) in every field (in GF(2^m) the minus sign changes nothing).
class ReedSolomonEncoder {
public:
    // Keeps a reference to field, which must outlive the encoder.
    ReedSolomonEncoder(const GaloisField& field, int checkCount, int firstRoot);

    int checkCount() const { return int(generator_.size()) - 1; }
    // Writes checkCount() check symbols for data into check (check.size() == checkCount()).
    void encode(std::span<const int> data, std::span<int> check) const;
    std::vector<int> encode(std::span<const int> data) const;

private:
    void encodeBinary(std::span<const int> data, std::span<int> check) const;

    const GaloisField& field_;
    std::vector<int> generator_;    // coefficients, highest power first, leading 1
    std::vector<int> generatorLog_; // log of generator_[k + 1], -1 for a zero coefficient
};

} // namespace kalvora::encoders
