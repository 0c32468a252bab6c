#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvora::encoders {

// Windows-1254, the Turkish ANSI code page. Bytes 0x00-0x7F and most of 0xA0-0xFF are the
// Unicode code points of the same value; 0x80-0x9F carry typographic signs and the six bytes
// 0xD0 0xDD 0xDE 0xF0 0xFD 0xFE carry Ğ İ Ş ğ ı ş. The seven unassigned bytes (0x81 0x8D 0x8E
// 0x8F 0x90 0x9D 0x9E) map to the control code of the same value, as Windows maps them.

// The code point of a byte.
char16_t windows1254ToUnicode(std::uint8_t byte);
// The byte of a code point, or nothing when the code page lacks it.
std::optional<std::uint8_t> unicodeToWindows1254(char16_t unit);
// Every UTF-16 code unit as its byte, '?' where the code page lacks it (a surrogate pair
// gives two '?').
std::string encodeWindows1254(std::u16string_view text);

} // namespace kalvora::encoders
