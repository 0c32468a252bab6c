/*
 * Turns bytes into the value sequences of the C40, Text, X12 and EDIFACT schemes and packs those
 * values into codewords.
 */
#include "encoders/common/Ecc200CharValues.h"

namespace kalvora::encoders {
namespace {

std::uint8_t exchangeCase(std::uint8_t v)
{
    if (v >= 'a' && v <= 'z')
        return std::uint8_t(v - 32);
    if (v >= 'A' && v <= 'Z')
        return std::uint8_t(v + 32);
    return v;
}

} // namespace

void appendC40Values(std::vector<int>& out, std::uint8_t value, bool text)
{
    // A high byte is written as Upper Shift (shift 2, value 30) followed by the values of the byte
    // minus 128: 0xC1 gives 1, 30, 14.
    if (value >= 128) {
        out.push_back(1);
        out.push_back(30);
        value = std::uint8_t(value - 128);
    }
    // In Text mode the case swap sends small letters down the basic path: 'a' becomes 'A' and so
    // 14.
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
        // Shift 3 holds 96-127, from 0.
        out.insert(out.end(), {2, v - 96});
    }
}

int c40ValueCount(std::uint8_t value, bool text)
{
    // For example, 0xE1 in Text mode is 2 for Upper Shift plus 1 for basic 'a', 3 in all.
    const int upper = value >= 128 ? 2 : 0;
    const int v = value & 0x7F;
    return upper + ((text ? isTextBasic(v) : isC40Basic(v)) ? 1 : 2);
}

void appendC40Triplets(std::vector<int>& out, std::span<const int> values)
{
    for (std::size_t i = 0; i + 3 <= values.size(); i += 3) {
        // Values 14, 15, 16 pack to 22400 + 600 + 16 + 1 = 23017, which gives codewords 89 and
        // 233; the largest triplet, 39, 39, 39, gives 64000, which still fits in 16 bits.
        const int packed = 1600 * values[i] + 40 * values[i + 1] + values[i + 2] + 1;
        out.push_back(packed >> 8);
        out.push_back(packed & 0xFF);
    }
}

int x12Value(int c)
{
    switch (c) {
    case '\r': return 0;
    case '*': return 1;
    case '>': return 2;
    case ' ': return 3;
    // Only characters of isX12Char are valid here; any other character falls through to the
    // capital-letter formula.
    default: return isEcc200Digit(c) ? c - '0' + 4 : c - 'A' + 14;
    }
}

void appendEdifactValues(std::vector<int>& out, std::span<const int> values)
{
    int acc = 0, bits = 0;
    for (int v : values) {
        acc = ((acc << 6) | v) & 0x3FFF; // at most 13 bits are pending
        bits += 6;
        // Four values fill exactly three codewords (24 bits).
        if (bits >= 8) {
            bits -= 8;
            out.push_back((acc >> bits) & 0xFF);
        }
    }
    if (bits > 0)
        out.push_back((acc << (8 - bits)) & 0xFF);
}

} // namespace kalvora::encoders
