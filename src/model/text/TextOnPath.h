#pragma once

// Text set letter by letter along a Bézier curve, each letter turned to the curve's direction.
// Lengths are in screen pixels (96 per inch): the letter spacing and the distance from the
// curve of the curved-text settings are pixels.

#include "model/text/CurvedText.h"

#include <QColor>
#include <QFont>
#include <QPolygonF>

#include <vector>

class QPainter;

namespace kalvora {

class Block;

// Where one letter goes: the point on the curve under its centre and the curve's direction
// there (degrees counter-clockwise, y upwards).
struct PlacedLetter {
    QChar letter;
    QPointF centre;
    double angle = 0;
    double width = 0;
};

struct CurvedFont {
    QFont font;       // at the reference size
    double scale = 1; // pixels per reference unit
};

// The letter spacing: spread evenly over the curve, or the fixed spacing.
double letterSpacing(const CurvedText& settings, double curveLength, double lettersWidth, int count);
// The letters of `value` placed along the flattened curve through the Bézier `points`.
std::vector<PlacedLetter> placeLetters(const CurvedText& settings, const QPolygonF& points, const QString& value,
                                       const CurvedFont& font);
// Draws `value` along the curve with the painter's pen colour.
void TextOnPath(QPainter& painter, const CurvedText& settings, const QPolygonF& points, const QString& value,
                const CurvedFont& font);

// The curved text of `block` (its caption gives font and colour) along the Bézier points
// `pixels`, on a painter whose unit is the screen pixel.
void drawCurvedText(QPainter& painter, const Block& block, const CurvedText& settings, const QPolygonF& pixels);
// Pixels per document unit of the block's document (96 per inch).
double screenPixelsPerUnit(const Block& block);
// The caption's font at round(FontSize) points on a 96-dpi screen.
CurvedFont curvedFontOf(const Block& block);

} // namespace kalvora
