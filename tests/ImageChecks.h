#pragma once

// Checks on a rendered image shared by the drawing suites: counting pixels of a colour and
// reading the image with zxing-cpp. Suites using readImage link ZXing::ZXing.

#include <QImage>
#include <QRect>

#define ZX_USE_UTF8
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <cstdlib>
#include <string>

namespace kalvora::test {

// Pixels in the area whose colour is within 40 of the given one on every channel.
inline int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40
                && std::abs(qBlue(p) - qBlue(colour)) < 40)
                ++count;
        }
    return count;
}

// zxing-cpp's reading of the image in grey, or "<none>".
inline std::string readImage(const QImage& image, const ZXing::DecodeHints& hints)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : "<none>";
}

} // namespace kalvora::test
