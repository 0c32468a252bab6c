/*
 * Builds the generator polynomial once in the constructor, as its coefficients and their logs,
 * then computes check symbols by long division in a register that holds the running remainder.
 * encode takes the exclusive-or path of encodeBinary for binary fields with at least one check
 * symbol, and otherwise a general path built on the field's add, subtract and negate. The vector
 * overload only allocates and delegates.
 */
#include "encoders/common/ReedSolomon.h"

#include <algorithm>
#include <cstddef>

namespace kalvora::encoders {

ReedSolomonEncoder::ReedSolomonEncoder(const GaloisField& field, int checkCount, int firstRoot)
    : field_(field), generator_{1}
{
    // Multiply by (x - a^(first + i)) one factor at a time.
    for (int i = 0; i < checkCount; ++i) {
        // The exponent is reduced modulo size() - 1 before exp. Negating the root turns x - a^j
        // into x + root, which the two-term update below multiplies in. Example over GF(256) with
        // first 0 and two checks: {1} becomes {1, 1}, then {1, 1 xor 2, 2} = {1, 3, 2}.
        const int root = field.negate(field.exp((firstRoot + i) % (field.size() - 1)));
        std::vector<int> next(generator_.size() + 1, 0);
        for (std::size_t k = 0; k < generator_.size(); ++k) {
            next[k] = field.add(next[k], generator_[k]);
            next[k + 1] = field.add(next[k + 1], field.multiply(generator_[k], root));
        }
        generator_ = std::move(next);
    }
    // Logs start after the leading 1, which never takes part in the update. A zero coefficient has
    // no log, so it is stored as -1 and encodeBinary skips it.
    for (std::size_t k = 1; k < generator_.size(); ++k)
        generatorLog_.push_back(generator_[k] == 0 ? -1 : field.log(generator_[k]));
}

// GF(2^m): subtraction is exclusive or and the sign needs no care.
void ReedSolomonEncoder::encodeBinary(std::span<const int> data, std::span<int> check) const
{
    const int n = checkCount();
    std::fill(check.begin(), check.end(), 0);
    for (int value : data) {
        // The incoming symbol plus the top of the remainder that is shifted out gives the next
        // quotient coefficient. Adding factor times g(x) is then done as exp of summed logs.
        const int factor = value ^ check[0];
        std::copy(check.begin() + 1, check.end(), check.begin());
        check[n - 1] = 0;
        if (factor == 0)
            continue;
        const int logFactor = field_.log(factor);
        for (int k = 0; k < n; ++k)
            if (generatorLog_[k] >= 0)
                check[k] ^= field_.exp(logFactor + generatorLog_[k]);
    }
}

void ReedSolomonEncoder::encode(std::span<const int> data, std::span<int> check) const
{
    // Long division of d(x) x^n by g(x); the remainder lives in check, highest power first.
    const int n = checkCount();
    // The binary path writes check[n - 1], so it is taken only for n > 0. The general path guards
    // check[0] and the shift, and with no check symbols it leaves the empty result untouched.
    if (field_.isBinary() && n > 0) {
        encodeBinary(data, check);
        return;
    }
    std::fill(check.begin(), check.end(), 0);
    for (int value : data) {
        const int factor = field_.add(value, n > 0 ? check[0] : 0);
        std::copy(check.begin() + std::min(1, n), check.end(), check.begin());
        if (n > 0)
            check[n - 1] = 0;
        if (factor == 0)
            continue;
        for (int k = 0; k < n; ++k)
            check[k] = field_.subtract(check[k], field_.multiply(factor, generator_[k + 1]));
    }
    for (int& value : check)
        value = field_.negate(value);
}

std::vector<int> ReedSolomonEncoder::encode(std::span<const int> data) const
{
    std::vector<int> check(checkCount());
    encode(data, check);
    return check;
}

} // namespace kalvora::encoders
