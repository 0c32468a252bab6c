/*
 * Places human-readable text for linear symbols: either one character centred in each of equal
 * cells, or the whole line centred, falling back to cells when the line is wider than its box.
 */
#include "model/barcode/draw/LinearText.h"

namespace kalvora::draw {

void DrawTextCells(std::vector<PlacedLine>& lines, const LinearTextFont& font, const QString& text, const QRectF& box)
{
    if (text.isEmpty())
        return;
    // Cells are equal whatever the glyph widths: a 100-unit box with "12345" gives five cells 20
    // units wide.
    const double cell = box.width() / static_cast<double>(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QRectF cellBox(box.left() + static_cast<double>(i) * cell, box.top(), cell, box.height());
        font.PlaceCentred(lines, QString(text[i]), cellBox);
    }
}

void DrawTextLine(std::vector<PlacedLine>& fitting, std::vector<PlacedLine>& spread, const LinearTextFont& font,
                  const QString& text, const QRectF& box)
{
    if (font.Width(text) > box.width())
        DrawTextCells(spread, font, text, box);
    else
        font.PlaceCentred(fitting, text, box);
}

} // namespace kalvora::draw
