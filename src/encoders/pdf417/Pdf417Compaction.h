#pragma once
// The three compaction schemes of PDF417 (ISO/IEC 15438, 5.4), each writing its latch codeword and
// its data codewords onto the end of a codeword list.
#include <string_view>
#include <vector>

namespace kalvora::encoders::pdf417 {

inline constexpr int kLatchText = 900;
inline constexpr int kLatchByte = 901;
inline constexpr int kLatchNumeric = 902;
inline constexpr int kShiftByte = 913;
inline constexpr int kLatchByteSix = 924;

// True when a text compaction sub-mode holds the byte.
bool isTextCompactable(unsigned char byte);

// Latch 900 and the text in the alpha, lower, mixed and punctuation sub-modes, starting in alpha.
void appendTextCompaction(std::string_view text, std::vector<int>& out);

// Latch 924 (length a multiple of 6) or 901, then 5 codewords per 6 bytes and one per remaining byte.
void appendByteCompaction(std::string_view bytes, std::vector<int>& out);

// Latch 902, then the digits in groups of at most 44, each as "1" + digits in base 900.
void appendNumericCompaction(std::string_view digits, std::vector<int>& out);

} // namespace kalvora::encoders::pdf417
