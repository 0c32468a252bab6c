#pragma once

#include <QColor>
#include <QPixmap>

namespace kalvora::app {

// A colour given as a Windows COLORREF (0x00BBGGRR).
QColor fromColorRef(unsigned value);

enum class TileGlyph { NewDesign, Open, Tutorial, Help };

// The white picture drawn on a start-screen tile.
QPixmap tileGlyph(TileGlyph glyph, int size);

// The program's picture (a label with bars), for the start screen's header and the about box.
QPixmap productPicture(int size);

} // namespace kalvora::app
