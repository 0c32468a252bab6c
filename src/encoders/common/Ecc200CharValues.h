#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kalvora::encoders {

// The character sets of the ECC 200 encodation schemes C40, Text, X12 and EDIFACT
// (ISO/IEC 16022 5.2.5 to 5.2.8) and how their values become codewords.

// The basic sets: one value per character. C40 space, digits and capitals; Text space, digits and
// small letters; X12 the C40 basic set and the terminators CR, '*', '>'; EDIFACT 32-94.
inline bool isEcc200Digit(int c)
{
    return c >= '0' && c <= '9';
}
inline bool isC40Basic(int c)
{
    return c == ' ' || isEcc200Digit(c) || (c >= 'A' && c <= 'Z');
}
inline bool isTextBasic(int c)
{
    return c == ' ' || isEcc200Digit(c) || (c >= 'a' && c <= 'z');
}
inline bool isX12Terminator(int c)
{
    return c == '\r' || c == '*' || c == '>';
}
inline bool isX12Char(int c)
{
    return isX12Terminator(c) || isC40Basic(c);
}
inline bool isEdifactChar(int c)
{
    return c >= 32 && c <= 94;
}

// The C40 values of one byte (ISO/IEC 16022 Table C.1), shift values included: one value for the
// basic set, two for the shift sets, and Upper Shift (1, 30) before the values of value - 128
// from 128 on. With `text` the Text values (Table C.2): the same with small and capital letters
// exchanged.
void appendC40Values(std::vector<int>& out, std::uint8_t value, bool text);
// The number of values appendC40Values gives: 1 or 2, 3 or 4 from 128 on.
int c40ValueCount(std::uint8_t value, bool text);
// Whole triplets of C40, Text or X12 values as codeword pairs 1600 v1 + 40 v2 + v3 + 1
// (ISO/IEC 16022 5.2.5.2); values past the last whole triplet are left out.
void appendC40Triplets(std::vector<int>& out, std::span<const int> values);

// The X12 value of a character of isX12Char (ISO/IEC 16022 5.2.7): CR 0, '*' 1, '>' 2, space 3,
// digits 4-13, capitals 14-39.
int x12Value(int c);

// The EDIFACT value of a character of isEdifactChar: its low six bits (ISO/IEC 16022 5.2.8).
inline int edifactValue(int c)
{
    return c & 0x3F;
}
// The value that unlatches EDIFACT.
inline constexpr int kEdifactUnlatch = 31;
// EDIFACT values packed six bits each into codewords, the last one filled up with 0 bits.
void appendEdifactValues(std::vector<int>& out, std::span<const int> values);

} // namespace kalvora::encoders
