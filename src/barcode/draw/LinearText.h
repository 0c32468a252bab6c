#pragma once

#include "barcode/draw/LinearTextFont.h"

namespace kalvora::draw {

// The two ways the linear symbols put their human-readable text, as paths. The caller fills
// (and for the text path outlines) them.

// One character centred in each of equal cells across (left, top, width, height).
void DrawTextCells(QPainterPath& path, const LinearTextFont& font, const QString& text,
                   const QRectF& box);

// The whole text centred in (0, top, width, height) into `fitting`; when it is wider than the
// line, its characters spread in equal cells into `spread` instead.
void DrawTextLine(QPainterPath& fitting, QPainterPath& spread, const LinearTextFont& font,
                  const QString& text, const QRectF& box);

} // namespace kalvora::draw
