#pragma once

#include <array>

namespace kalvora::encoders {

// The data modes of ISO/IEC 18004 7.4 that the encoders write.
enum class QrMode { Numeric, Alphanumeric, Byte, Kanji };

// 4-bit mode indicator of QR Code (ISO/IEC 18004 Table 2).
int qrModeIndicator(QrMode mode);
// Bits of the character count indicator for version 1-40 (ISO/IEC 18004 Table 3).
int qrCountWidth(QrMode mode, int version);

// Micro QR M1-M4 (version 1-4): the mode indicator is the mode's number (numeric 0 .. Kanji 3)
// in version - 1 bits (Table 2); the count width is 0 where the version lacks the mode (Table 3).
int microQrModeIndicatorWidth(int version);
int microQrCountWidth(QrMode mode, int version);

// Value of a character in alphanumeric mode (ISO/IEC 18004 Table 5), or -1 outside the 45.
int qrAlphanumericValue(unsigned char c);

// The pad codewords that fill the data capacity, alternately (ISO/IEC 18004 7.4.10).
inline constexpr std::array<int, 2> kQrPadCodewords{236, 17};

} // namespace kalvora::encoders
