#pragma once

// Bitmaps as an image block keeps them: the own data of a "TBitmap" (a 32-bit little-endian
// byte count, then a BMP file).

#include "model/document/Picture.h"

#include <QImage>

namespace kalvora {

// A 24-bit bottom-up BMP file of the image, written the same way on every machine.
QByteArray encodeBmp(const QImage& image);

// The image as a "TBitmap" picture; an empty bitmap for a null image.
Picture bitmapPicture(const QImage& image);

// The built-in picture an image block shows until it is given one ("RESIMBIR").
Picture placeholderBitmap();

} // namespace kalvora
