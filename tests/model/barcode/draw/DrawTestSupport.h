#pragma once

#include <QImage>

#include <string>

namespace kalvora::draw::drawtest {

// zxing-cpp's reading of an image, or "<none>".
std::string DecodeImage(const QImage& image);

// Number of pixels in the rectangle whose colour is (close to) the given one.
int CountPixels(const QImage& image, const QRect& area, QRgb colour);

} // namespace kalvora::draw::drawtest
