/*
 * Maps one byte to its C40 or Text values by range, and counts those values without building them.
 * c40ValueCount must give exactly the number that appendC40Values pushes, because trimming a
 * stretch at the end of the data and the look-ahead costs both rely on it.
 */
#include "encoders/datamatrix/C40Values.h"

namespace kalvora::encoders {

std::uint8_t exchangeCase(std::uint8_t v)
{
    if (v >= 'a' && v <= 'z')
        return std::uint8_t(v - 32);
    if (v >= 'A' && v <= 'Z')
        return std::uint8_t(v + 32);
    return v;
}

void appendC40Values(std::vector<int>& out, std::uint8_t value, bool text)
{
    // Example: 0xC1 in C40 gives 1, 30 and then 14 for 'A'.
    if (value >= 128) {
        out.push_back(1);
        out.push_back(30);
        value = std::uint8_t(value - 128);
    }
    const int v = text ? exchangeCase(value) : value;
    if (v == ' ') {
        out.push_back(3);
    } else if (v >= '0' && v <= '9') {
        out.push_back(v - '0' + 4);
    } else if (v >= 'A' && v <= 'Z') {
        out.push_back(v - 'A' + 14);
    } else if (v < 32) {
        out.insert(out.end(), {0, v});
    } else if (v <= 47) {
        out.insert(out.end(), {1, v - 33});
    } else if (v <= 64) {
        out.insert(out.end(), {1, v - 58 + 15});
    } else if (v <= 95) {
        out.insert(out.end(), {1, v - 91 + 22});
    } else {
        out.insert(out.end(), {2, v - 96});
    }
}

int c40ValueCount(std::uint8_t value, bool text)
{
    const int upper = value >= 128 ? 2 : 0;
    const int v = text ? exchangeCase(std::uint8_t(value & 0x7F)) : (value & 0x7F);
    const bool basic = v == ' ' || (v >= '0' && v <= '9') || (v >= 'A' && v <= 'Z');
    return upper + (basic ? 1 : 2);
}

} // namespace kalvora::encoders
