#pragma once
// Character sets of the Data Matrix encodation schemes (ISO/IEC 16022, 5.2.5 to 5.2.8).
#include <vector>

namespace kalvora::encoders::pack::dm {

enum class Scheme { Ascii, C40, Text, X12, Edifact, Base256 };

inline constexpr int kLatchC40 = 230, kLatchBase256 = 231, kFnc1 = 232, kUpperShift = 235;
inline constexpr int kLatchX12 = 238, kLatchText = 239, kLatchEdifact = 240, kUnlatch = 254;
inline constexpr int kPad = 129, kEdifactUnlatch = 31;

inline bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}
inline bool isUpper(int c)
{
    return c >= 'A' && c <= 'Z';
}
inline bool isLower(int c)
{
    return c >= 'a' && c <= 'z';
}
inline bool isNativeC40(int c)
{
    return c == ' ' || isDigit(c) || isUpper(c);
}
inline bool isNativeText(int c)
{
    return c == ' ' || isDigit(c) || isLower(c);
}
inline bool isX12Terminator(int c)
{
    return c == '\r' || c == '*' || c == '>';
}
inline bool isNativeX12(int c)
{
    return isX12Terminator(c) || isNativeC40(c);
}
inline bool isNativeEdifact(int c)
{
    return c >= 32 && c <= 94;
}

// Appends the C40 (or, with `text`, Text) values of a byte 0-255; returns how many were added.
int appendC40Values(int c, bool text, std::vector<int>& out);
int x12Value(int c);
int edifactValue(int c);

// ASCII encodation of single bytes (no digit pairs): 1 or 2 codewords each.
void appendAsciiByte(int c, std::vector<int>& out);

} // namespace kalvora::encoders::pack::dm
