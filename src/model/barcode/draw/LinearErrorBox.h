#pragma once

#include "model/barcode/draw/LinearPaintTools.h"
#include "encoders/linear/TAnaBarkod.h"

#include <QPainter>

namespace kalvora::draw {

// Sets the surface qualities every linear symbol draws with: no smoothing of the bars,
// smooth pictures and text.
void SetLinearQualities(QPainter& painter);

// In place of an invalid symbol: the block rectangle (0, 0, Genislik, Yukseklik) hatched with
// a red diagonal cross on white (8-pixel hatch cells on the device, at any zoom), and the
// message (two lines) centred over it in the encoder's font at the text height, filled with
// the text brush and outlined with the text pen.
void DrawError(QPainter& painter, const encoders::TAnaBarkod& encoder, const LinearPaintTools& tools);

// The same box over any rectangle, the message in the given family and style (1 bold, 2
// italic, 4 underline, 8 strikeout) at an em size in the painter's unit.
void DrawErrorBox(QPainter& painter, const QRectF& box, const QString& message, const std::string& family,
                  std::int32_t style, double emSize, const LinearPaintTools& tools);

} // namespace kalvora::draw
