#pragma once

#include <array>

namespace kalvora::encoders {

// The data mask conditions of ISO/IEC 18004 Table 10: true where mask pattern reference Mask
// (0-7) inverts the module in row i, column j.
template <int Mask> constexpr bool qrMaskCondition(int i, int j)
{
    if constexpr (Mask == 0)
        return (i + j) % 2 == 0;
    if constexpr (Mask == 1)
        return i % 2 == 0;
    if constexpr (Mask == 2)
        return j % 3 == 0;
    if constexpr (Mask == 3)
        return (i + j) % 3 == 0;
    if constexpr (Mask == 4)
        return (i / 2 + j / 3) % 2 == 0;
    if constexpr (Mask == 5)
        return (i * j) % 2 + (i * j) % 3 == 0;
    if constexpr (Mask == 6)
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    if constexpr (Mask == 7)
        return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
}

// The same for a reference chosen at run time.
constexpr bool qrMaskCondition(int mask, int i, int j)
{
    switch (mask) {
    case 0: return qrMaskCondition<0>(i, j);
    case 1: return qrMaskCondition<1>(i, j);
    case 2: return qrMaskCondition<2>(i, j);
    case 3: return qrMaskCondition<3>(i, j);
    case 4: return qrMaskCondition<4>(i, j);
    case 5: return qrMaskCondition<5>(i, j);
    case 6: return qrMaskCondition<6>(i, j);
    default: return qrMaskCondition<7>(i, j);
    }
}

// Micro QR masks 0-3 are the QR Code patterns 1, 4, 6 and 7 (ISO/IEC 18004 Table 10).
inline constexpr std::array<int, 4> kMicroQrMaskPatterns{1, 4, 6, 7};

} // namespace kalvora::encoders
