#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvora::encoders {

// ECC 200 codewords with a meaning of their own in ASCII encodation (ISO/IEC 16022 Table 2),
// and the unlatch that ends C40, Text and X12 (5.2.5.2).
inline constexpr int kEcc200Pad = 129;
inline constexpr int kEcc200LatchC40 = 230;
inline constexpr int kEcc200LatchBase256 = 231;
inline constexpr int kEcc200Fnc1 = 232;
inline constexpr int kEcc200UpperShift = 235;
inline constexpr int kEcc200LatchX12 = 238;
inline constexpr int kEcc200LatchText = 239;
inline constexpr int kEcc200LatchEdifact = 240;
inline constexpr int kEcc200Unlatch = 254;

// ASCII encodation of one byte (ISO/IEC 16022 5.2.3): 0-127 as value + 1, 128-255 as Upper Shift
// and value - 127.
inline void appendEcc200AsciiByte(std::vector<int>& out, std::uint8_t value)
{
    if (value < 128) {
        out.push_back(value + 1);
    } else {
        out.push_back(kEcc200UpperShift);
        out.push_back(value - 127);
    }
}
// ASCII encodation of two digits in one codeword: 130 + their value 00-99.
inline int ecc200DigitPair(std::uint8_t first, std::uint8_t second)
{
    return 130 + (first - '0') * 10 + (second - '0');
}

// The length field of a Base 256 field of `length` bytes (ISO/IEC 16022 5.2.9): one codeword up
// to 249, else two (length / 250 + 249, length mod 250). Not yet randomised.
void appendEcc200Base256Length(std::vector<int>& out, std::size_t length);
// The 255-state randomising of a Base 256 codeword at its 1-based position in the data codewords
// (ISO/IEC 16022 Annex B).
inline int ecc200Randomise255(int value, int position)
{
    const int r = value + ((149 * position) % 255) + 1;
    return r <= 255 ? r : r - 256;
}
// Pads up to the data capacity (ISO/IEC 16022 5.2.3): 129, then 129 randomised by the 253-state
// algorithm for its 1-based position (Annex B).
void appendEcc200Pads(std::vector<int>& codewords, int capacity);

} // namespace kalvora::encoders
