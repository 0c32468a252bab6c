#pragma once

#include <QColor>

#include <cstdint>

namespace kalvora {

// 0xAARRGGBB, alpha in the top byte (255 opaque).
using Argb = std::uint32_t;

inline QColor toQColor(Argb c)
{
    return QColor::fromRgba(c);
}
inline Argb withAlpha(Argb c, std::uint8_t alpha)
{
    return (c & 0x00FFFFFFu) | (Argb(alpha) << 24);
}

// The Windows colour value 0x00BBGGRR and back; the way there adds opaque alpha, the way back
// drops it.
inline Argb argbFromColorRef(std::uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}
inline std::uint32_t colorRefFromArgb(Argb c)
{
    return ((c >> 16) & 0xFFu) | (c & 0xFF00u) | ((c & 0xFFu) << 16);
}

} // namespace kalvora
