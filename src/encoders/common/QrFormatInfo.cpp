/*
 * Computes the BCH-protected format and version information words that the QR matrix code draws.
 */
#include "encoders/common/QrFormatInfo.h"

#include <array>
#include <cstddef>

namespace kalvora::encoders {
namespace {

constexpr int kFormatGenerator = 0x537, kVersionGenerator = 0x1F25;
constexpr int kQrFormatMask = 0x5412, kMicroFormatMask = 0x4445;

// The value followed by the remainder of its division by the generator of the given degree.
int bchCode(int value, int generator, int degree)
{
    int rem = value;
    for (int i = 0; i < degree; ++i)
        rem = (rem << 1) ^ ((rem >> (degree - 1)) * generator);
    return value << degree | rem;
}

int formatBits(int data5, int mask)
{
    return bchCode(data5, kFormatGenerator, 10) ^ mask;
}

} // namespace

int qrFormatBits(QrLevel level, int mask)
{
    constexpr std::array<int, 4> kLevelIndicators{0b01, 0b00, 0b11, 0b10};
    // Example: M with mask 0 gives data 0, so the word is 0x5412 alone.
    return formatBits(kLevelIndicators[static_cast<std::size_t>(level)] << 3 | mask, kQrFormatMask);
}

int microQrFormatBits(int symbolNumber, int microMask)
{
    return formatBits(symbolNumber << 2 | microMask, kMicroFormatMask);
}

int qrVersionBits(int version)
{
    return bchCode(version, kVersionGenerator, 12);
}

} // namespace kalvora::encoders
