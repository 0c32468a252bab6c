#pragma once

#include <array>
#include <string_view>

// Code 39 (ISO/IEC 16388): the 44 characters with their 9-element patterns ('1' wide, bar
// first) and the full-ASCII table that writes every character 0x00-0x7F with those characters.
namespace kalvora::encoders::code39 {

inline constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
extern const std::array<std::string_view, 44> Patterns;
extern const std::array<std::string_view, 128> FullAscii;

// Index of a character in Characters, or -1.
int IndexOf(char c);

} // namespace kalvora::encoders::code39
