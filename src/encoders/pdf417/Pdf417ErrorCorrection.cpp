#include "encoders/pdf417/Pdf417ErrorCorrection.h"

#include "encoders/common/GaloisField.h"
#include "encoders/common/ReedSolomon.h"

#include <algorithm>
#include <cstddef>

namespace kalvora::encoders::pdf417 {
namespace {

constexpr int kPrime = 929;

} // namespace

// The shared encoder gives the generator; the division runs here on logarithms, so that the hot
// loop needs no modulo: a product is one table look-up, a difference one conditional add.
std::vector<int> errorCorrectionCodewords(const std::vector<int>& data, int count)
{
    const GaloisField field = GaloisField::prime(kPrime, 3);
    // Coefficients of g(x), highest power first without the leading 1, as logarithms (-1 for 0).
    const std::vector<int> generator = ReedSolomonEncoder(field, count, 1).encode(std::vector<int>{1});
    std::vector<int> logG(generator.size());
    for (std::size_t j = 0; j < generator.size(); ++j) {
        // encode({1}) is -(x^k mod g): the lower coefficients of g, highest first.
        logG[j] = generator[j] == 0 ? -1 : field.log(generator[j]);
    }
    const auto k = static_cast<std::size_t>(count);
    std::vector<int> remainder(k + 1, 0); // remainder[0..k-1], highest power first; one spare slot
    for (int d : data) {
        int factor = d + remainder[0];
        if (factor >= kPrime)
            factor -= kPrime;
        if (factor == 0) {
            std::copy(remainder.begin() + 1, remainder.end(), remainder.begin());
            continue;
        }
        const int logFactor = field.log(factor);
        for (std::size_t j = 0; j < k; ++j) {
            int next = remainder[j + 1];
            if (logG[j] >= 0) {
                next -= field.exp(logFactor + logG[j]);
                next += next < 0 ? kPrime : 0;
            }
            remainder[j] = next;
        }
    }
    std::vector<int> out(k);
    for (std::size_t j = 0; j < k; ++j)
        out[j] = remainder[j] == 0 ? 0 : kPrime - remainder[j];
    return out;
}

} // namespace kalvora::encoders::pdf417
