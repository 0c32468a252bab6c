#pragma once

#include <array>
#include <string_view>

// The symbols of Code 128 (ISO/IEC 15417): values 0 to 105 and the stop (106), each written as
// its six element widths in modules, bar first; the stop has seven (its termination bar).
namespace kalvora::encoders::code128 {

inline constexpr int CodeC = 99, CodeB = 100, CodeA = 101;
inline constexpr int StartA = 103, StartB = 104, StartC = 105, Stop = 106;

extern const std::array<std::string_view, 107> Widths;

// The module string of a value ('1' dark): 11 modules, 13 for the stop.
std::string_view Modules(int value);

// The value of a character in code set A (0x00-0x5F) and in code set B (0x20-0x7F).
inline int ValueInA(unsigned char c) { return c < 0x20 ? c + 64 : c - 32; }
inline int ValueInB(unsigned char c) { return c - 32; }

} // namespace kalvora::encoders::code128
