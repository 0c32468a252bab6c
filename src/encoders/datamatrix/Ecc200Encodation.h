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

// Codewords of the ASCII encodation: every two digits in one codeword, other bytes one by one.
void appendAscii(std::vector<int>& out, std::span<const std::uint8_t> data);

} // namespace kalvora::encoders
