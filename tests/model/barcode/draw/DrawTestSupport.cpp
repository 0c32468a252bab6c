/*
 * Reads images back with zxing-cpp limited to linear formats, with Code 39 full ASCII expanded and
 * Codabar start and stop characters kept; pixel counting uses the shared image check.
 */
#include "DrawTestSupport.h"

#include "ImageChecks.h"

namespace kalvora::draw::drawtest {

std::string DecodeImage(const QImage& image)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::LinearCodes);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    return test::readImage(image, hints);
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    return test::countPixels(image, area, colour);
}

} // namespace kalvora::draw::drawtest
