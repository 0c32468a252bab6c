#pragma once

// Text raised or lowered by a distance (RTF \up and \dn, the rich-text editor's character
// offset) at its own size, unlike super- and subscript, which also shrink it. The distance is
// kept on the character format in half-points; the layout wants it as a share of the font height.

#include <QTextFormat>

namespace kalvora {

// Half-points, positive upwards.
inline constexpr int RaisedHalfPoints = QTextFormat::UserProperty + 1;

// Moves the format's baseline by the kept distance, for a font of `fontHeight` (ascent plus
// descent) in the same unit as `unitsPerHalfPoint`.
void applyRaise(QTextCharFormat& format, double fontHeight, double unitsPerHalfPoint);

} // namespace kalvora
