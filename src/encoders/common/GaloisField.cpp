/*
 * Builds the exp and log tables behind GaloisField's multiply: the powers of the primitive element
 * are generated once, stored twice in a row, then inverted into the log table.
 */
#include "encoders/common/GaloisField.h"

#include <bit>

namespace kalvora::encoders {

GaloisField GaloisField::binary(int polynomial)
{
    const int size = int(std::bit_floor(unsigned(polynomial)));
    GaloisField field(size, true);
    field.exp_.resize(2 * (size - 1));
    int value = 1;
    for (int i = 0; i < size - 1; ++i) {
        field.exp_[i] = field.exp_[i + size - 1] = value;
        value <<= 1;
        // The shift carried past the top bit, and xor with the polynomial clears that bit and
        // reduces: for 0x12D, 128 << 1 = 256 becomes 45.
        if (value & size)
            value ^= polynomial;
    }
    field.fillLogTable();
    return field;
}

GaloisField GaloisField::prime(int p, int primitive)
{
    GaloisField field(p, false);
    field.exp_.resize(2 * (p - 1));
    int value = 1;
    for (int i = 0; i < p - 1; ++i) {
        field.exp_[i] = field.exp_[i + p - 1] = value;
        value = value * primitive % p;
    }
    field.fillLogTable();
    return field;
}

void GaloisField::fillLogTable()
{
    log_.assign(size_, 0);
    for (int i = 0; i < size_ - 1; ++i)
        log_[exp_[i]] = i;
}

} // namespace kalvora::encoders
