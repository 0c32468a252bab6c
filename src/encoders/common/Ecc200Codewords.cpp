/*
 * Builds Base 256 length fields and the pad codewords that fill ECC 200 data up to its capacity.
 */
#include "encoders/common/Ecc200Codewords.h"

namespace kalvora::encoders {
namespace {

int randomise253(int value, int position)
{
    const int r = value + ((149 * position) % 253) + 1;
    // Position 5 gives 149 * 5 mod 253 = 239, and 129 + 239 + 1 = 369, which wraps to 115.
    return r <= 254 ? r : r - 254;
}

} // namespace

void appendEcc200Base256Length(std::vector<int>& out, std::size_t length)
{
    if (length <= 249) {
        out.push_back(static_cast<int>(length));
    } else {
        // A length of 300 gives 300 / 250 + 249 = 250 and 300 mod 250 = 50.
        out.push_back(static_cast<int>(length / 250 + 249));
        out.push_back(static_cast<int>(length % 250));
    }
}

void appendEcc200Pads(std::vector<int>& codewords, int capacity)
{
    // Only the first pad stays unrandomised; if the codewords are already at capacity, nothing is
    // added.
    if (static_cast<int>(codewords.size()) < capacity)
        codewords.push_back(kEcc200Pad);
    while (static_cast<int>(codewords.size()) < capacity)
        codewords.push_back(randomise253(kEcc200Pad, static_cast<int>(codewords.size()) + 1));
}

} // namespace kalvora::encoders
