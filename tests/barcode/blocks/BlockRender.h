#pragma once

#include "document/Block.h"
#include "document/PaperOptions.h"

#include <QImage>

#include <string>

namespace kalvora::blocktest {

// A millimetre document at a printer resolution, as the print run hands it to the blocks.
void UsePaper(Block& block, PaperOptions& paper, int dpi);

// Puts a block without a parent at a place, size and angle.
void Place(Block& block, double left, double top, double width, double height, double angle);

// Paints the block (placed at its Left/Top in millimetres) on a white label of the given size in
// millimetres at `dpi` dots per inch.
QImage RenderLabel(Block& block, double widthMm, double heightMm, int dpi);

// The decoded text of the one symbol in the image, or "<none>".
std::string Decode(const QImage& image);

// Pixels of the area close to the colour.
int CountPixels(const QImage& image, const QRect& area, QRgb colour);

} // namespace kalvora::blocktest
