#pragma once

#include "model/barcode/draw/LinearPaintTools.h"
#include "encoders/linear/TAnaBarkod.h"

#include <QPainter>

namespace kalvora::draw {

// Draws a linear symbol with its top-left corner at the painter's origin, the painter's
// coordinates being in the encoder's unit (Birim). Call the encoder's Fit first: the module
// width it chose is snapped again here. With render false the symbol is only encoded and the
// module snapped. An invalid value draws the error box instead of the symbol. The painter's
// state is restored afterwards.
//
// A barcode block calls it as: fill the encoder (Kod, Yukseklik, Genislik, XDpi, YDpi, Birim,
// font, YaziGoster), Fit(size, block width), translate and rotate the painter to the block
// with the document unit as painter unit, DrawLinearBarcode(painter, encoder, tools).
void DrawLinearBarcode(QPainter& painter, encoders::TAnaBarkod& encoder, const LinearPaintTools& tools,
                       bool render = true);

} // namespace kalvora::draw
