#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kalvora::encoders {

// Data Matrix encodation chosen by the caller.
enum class enumMode : std::uint8_t { mdAuto = 0, mdAscii = 1, mdC40 = 2, mdText = 3, mdBase256 = 4 };

// Codewords of an encodation. droppableUnlatch: the last codeword is the unlatch that closes a
// C40 or Text stretch at the end of the data, which a symbol may leave out when it is the only
// codeword beyond its capacity.
struct Ecc200Codewords {
    std::vector<int> codewords;
    bool droppableUnlatch = false;
};

// The data (values 0-255) in one encodation for the whole text, or chosen by the look-ahead
// (mdAuto). Base 256 codewords are randomised for their place in the stream.
Ecc200Codewords ecc200Encode(std::span<const std::uint8_t> data, enumMode mode);

// Codewords of the ASCII encodation: digit pairs 130 + value, 0-127 as value + 1, 128-255 as
// Upper Shift 235 and value - 127.
void appendAscii(std::vector<int>& out, std::span<const std::uint8_t> data);

// The 255-state randomising of a Base 256 codeword at 1-based stream position.
int randomise255(int value, int position);
// The 253-state randomising of a pad codeword at 1-based stream position.
int randomise253(int value, int position);

} // namespace kalvora::encoders
