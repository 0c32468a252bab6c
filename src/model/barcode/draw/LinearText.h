#pragma once

#include "model/barcode/draw/LinearTextFont.h"

namespace kalvora::draw {

// The two ways the linear symbols place their human-readable text. The caller fills (and for
// the text path outlines) the placed lines.

// One character centred in each of equal cells across (left, top, width, height).
void DrawTextCells(std::vector<PlacedLine>& lines, const LinearTextFont& font, const QString& text, const QRectF& box);

// The whole text centred in (0, top, width, height) into `fitting`; when it is wider than the
// line, its characters spread in equal cells into `spread` instead.
void DrawTextLine(std::vector<PlacedLine>& fitting, std::vector<PlacedLine>& spread, const LinearTextFont& font,
                  const QString& text, const QRectF& box);

} // namespace kalvora::draw
