#pragma once

#include <QByteArray>
#include <QImage>

namespace kalvora::app {

// A baseline TIFF of the image: uncompressed 8-bit RGB in one strip, little-endian, with the
// image's resolution in dots per inch.
QByteArray tiffBytes(const QImage& image);

} // namespace kalvora::app
