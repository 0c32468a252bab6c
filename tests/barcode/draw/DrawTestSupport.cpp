/*
 * Reads linear barcodes from a Qt image and counts pixels close to a colour, for the draw tests.
 * ZX_USE_UTF8 is defined before the ZXing headers so that the result text comes back as a UTF-8
 * std::string. Images are turned into 8-bit grey, and ZXing then reads only linear formats.
 */
#define ZX_USE_UTF8
#include "DrawTestSupport.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

namespace kalvora::draw::drawtest {

std::string DecodeImage(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    // The grey image's bytesPerLine is passed as the row stride, because QImage pads each row.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : "<none>";
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    // Clipping keeps pixel() inside the image. A pixel counts when each channel is within 39 of
    // the colour, so (230, 20, 20) counts as red.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 40 && std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                std::abs(qBlue(p) - qBlue(colour)) < 40)
                ++count;
        }
    return count;
}

} // namespace kalvora::draw::drawtest
