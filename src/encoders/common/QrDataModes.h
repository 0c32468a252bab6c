#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kalvora::encoders {

// The data modes of ISO/IEC 18004 7.4 that the encoders write.
enum class QrMode { Numeric, Alphanumeric, Byte, Kanji };

// 4-bit mode indicator of QR Code (ISO/IEC 18004 Table 2).
int qrModeIndicator(QrMode mode);
// Mode indicators of FNC1 in first and in second position (ISO/IEC 18004 Table 2); QR Code only.
inline constexpr int kQrFnc1FirstIndicator = 0b0101;
inline constexpr int kQrFnc1SecondIndicator = 0b1001;
// Bits of the character count indicator for version 1-40 (ISO/IEC 18004 Table 3).
int qrCountWidth(QrMode mode, int version);

// Micro QR M1-M4 (version 1-4): the mode indicator is the mode's number (numeric 0 .. Kanji 3)
// in version - 1 bits (Table 2); the count width is 0 where the version lacks the mode (Table 3).
inline int microQrModeIndicator(QrMode mode)
{
    return static_cast<int>(mode);
}
int microQrModeIndicatorWidth(int version);
int microQrCountWidth(QrMode mode, int version);

// Zero bits of the terminator that ends the data (ISO/IEC 18004 Table 2), fewer where the
// capacity ends first: 4 in QR Code, 3, 5, 7 and 9 in Micro QR M1-M4.
inline constexpr int kQrTerminatorBits = 4;
inline int microQrTerminatorBits(int version)
{
    return 2 * version + 1;
}

// Value of a character in alphanumeric mode (ISO/IEC 18004 Table 5), or -1 outside the 45.
inline int qrAlphanumericValue(unsigned char c)
{
    constexpr std::string_view kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
    const auto at = kAlphanumeric.find(static_cast<char>(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The data bits of numeric mode (ISO/IEC 18004 7.4.3): every three digits as a 10-bit number, two
// left over in 7 bits, one in 4. put(value, width) takes them in order.
template <class Put> void qrNumericBits(std::string_view digits, Put&& put)
{
    for (std::size_t i = 0; i < digits.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, digits.size() - i);
        int value = 0;
        for (std::size_t k = 0; k < n; ++k)
            value = value * 10 + (digits[i + k] - '0');
        put(value, n == 3 ? 10 : n == 2 ? 7 : 4);
    }
}

// The data bits of alphanumeric mode (ISO/IEC 18004 7.4.4): every two characters as 45 v1 + v2 in
// 11 bits, one left over in 6.
template <class Put> void qrAlphanumericBits(std::string_view chars, Put&& put)
{
    std::size_t i = 0;
    for (; i + 1 < chars.size(); i += 2)
        put(qrAlphanumericValue(chars[i]) * 45 + qrAlphanumericValue(chars[i + 1]), 11);
    if (i < chars.size())
        put(qrAlphanumericValue(chars[i]), 6);
}

// The 13-bit Kanji mode value of a Shift JIS double-byte character (ISO/IEC 18004 7.4.6), or -1
// outside 0x8140-0x9FFC and 0xE040-0xEBBF.
int qrKanjiValue(unsigned char high, unsigned char low);

// The pad codewords that fill the data capacity, alternately (ISO/IEC 18004 7.4.10).
inline constexpr std::array<int, 2> kQrPadCodewords{236, 17};

} // namespace kalvora::encoders
