#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvora::encoders {

// How the QR Code encoder turns text into bytes.
enum class TKarakterSet : std::uint8_t {
    cANSI = 0,    // Windows-1254, '?' for characters it lacks
    cASCII = 1,   // 7-bit ASCII, '?' for anything else
    cUTF8 = 2,    // UTF-8 without byte-order mark
    cUNICODE = 3, // UTF-16 little-endian without byte-order mark
};

// The bytes of a UTF-16 text in the character set. An unpaired surrogate becomes U+FFFD in
// UTF-8; ANSI and ASCII give one '?' per code unit they cannot represent. An unknown
// character set converts as UTF-8.
std::string encodeText(std::u16string_view text, TKarakterSet set);

} // namespace kalvora::encoders
