/*
 * Computes PDF417 Reed–Solomon check codewords modulo 929. generatorCoefficients multiplies out (x
 * - 3^i) for i = 1..count. errorCorrectionCodewords divides the data by that polynomial with a
 * shift register and returns the negated remainder, highest order first.
 */
#include "barcode/encoders/pdf417/Gf929.h"

#include <cstddef>

namespace kalvora::encoders::pdf417 {
namespace {

constexpr int kPrime = 929;

int mulMod(int a, int b) { return static_cast<int>((static_cast<long long>(a) * b) % kPrime); }

}  // namespace

std::vector<int> generatorCoefficients(int count)
{
    // Product of (x - 3^i), i = 1..count, kept with the leading 1 at index count.
    std::vector<int> poly{1};
    int root = 1;
    for (int i = 1; i <= count; ++i) {
        // The root is kept as 3^i mod 929.
        root = mulMod(root, 3);
        // Multiplying by (x - root) shifts each coefficient up one place and subtracts root times
        // it in place. Example: count 1 turns {1} into {926, 1}.
        std::vector<int> next(poly.size() + 1, 0);
        for (std::size_t j = 0; j < poly.size(); ++j) {
            next[j + 1] = (next[j + 1] + poly[j]) % kPrime;
            // Adding kPrime before subtracting keeps the sum non-negative before the % is taken.
            next[j] = (next[j] + kPrime - mulMod(poly[j], root)) % kPrime;
        }
        poly = std::move(next);
    }
    // The leading 1 is dropped, so the result has exactly count coefficients.
    poly.pop_back();
    return poly;
}

std::vector<int> errorCorrectionCodewords(const std::vector<int>& data, int count)
{
    const std::vector<int> a = generatorCoefficients(count);
    std::vector<int> e(static_cast<std::size_t>(count), 0);
    // count must be at least 1, or e[k - 1] indexes an empty vector.
    const auto k = static_cast<std::size_t>(count);
    for (int d : data) {
        // The feedback term combines each data codeword with the register's highest cell.
        const int t1 = (d + e[k - 1]) % kPrime;
        for (std::size_t j = k - 1; j > 0; --j)
            e[j] = (e[j - 1] + kPrime - mulMod(t1, a[j])) % kPrime;
        e[0] = (kPrime - mulMod(t1, a[0])) % kPrime;
    }
    std::vector<int> out;
    out.reserve(k);
    // The register is read from its highest cell down, and each value is negated mod 929; 0 stays
    // 0.
    for (std::size_t j = k; j-- > 0;)
        out.push_back(e[j] == 0 ? 0 : kPrime - e[j]);
    return out;
}

}  // namespace kalvora::encoders::pdf417
