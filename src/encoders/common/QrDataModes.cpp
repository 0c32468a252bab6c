/*
 * Tables for the QR and Micro QR mode headers, plus the Shift JIS to Kanji conversion. Each table
 * row is picked by the QrMode enum order: Numeric, Alphanumeric, Byte, Kanji.
 */
#include "encoders/common/QrDataModes.h"

namespace kalvora::encoders {
namespace {

std::size_t row(QrMode mode)
{
    return static_cast<std::size_t>(mode);
}

} // namespace

int qrModeIndicator(QrMode mode)
{
    constexpr std::array<int, 4> kIndicators{0b0001, 0b0010, 0b0100, 0b1000};
    return kIndicators[row(mode)];
}

int qrCountWidth(QrMode mode, int version)
{
    // Versions 1-9, 10-26, 27-40.
    constexpr std::array<std::array<int, 3>, 4> kWidths{{{10, 12, 14}, {9, 11, 13}, {8, 16, 16}, {8, 10, 12}}};
    // Byte mode at version 10 falls in the second range and gets a 16-bit count.
    const std::size_t range = version <= 9 ? 0 : version <= 26 ? 1 : 2;
    return kWidths[row(mode)][range];
}

int microQrModeIndicatorWidth(int version)
{
    return version - 1;
}

int microQrCountWidth(QrMode mode, int version)
{
    // M1-M4.
    constexpr std::array<std::array<int, 4>, 4> kWidths{{{3, 4, 5, 6}, {0, 3, 4, 5}, {0, 0, 4, 5}, {0, 0, 3, 4}}};
    return kWidths[row(mode)][static_cast<std::size_t>(version - 1)];
}

int qrKanjiValue(unsigned char high, unsigned char low)
{
    int v = (high << 8) | low;
    if (v >= 0x8140 && v <= 0x9FFC)
        v -= 0x8140;
    else if (v >= 0xE040 && v <= 0xEBBF)
        v -= 0xC140;
    else
        return -1;
    // Example: 0x935F - 0x8140 = 0x121F, which gives 0x12 * 0xC0 + 0x1F = 3487, within 13 bits.
    return (v >> 8) * 0xC0 + (v & 0xFF);
}

} // namespace kalvora::encoders
