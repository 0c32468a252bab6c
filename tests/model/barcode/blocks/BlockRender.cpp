/*
 * Helpers for block rendering tests. TestLabel sets up a document with a unit, a paper size and an
 * equal horizontal and vertical resolution, then renders it to an image at that resolution. Decode
 * reads a symbol with ZXing's tolerant hints, and CountPixels and MmRect turn millimetre areas
 * into pixel checks.
 */
#include "BlockRender.h"
#include "GuiApplication.h"

#include "ImageChecks.h"
#include "model/document/LabelImage.h"

namespace kalvora::blocktest {

namespace {} // namespace

TestLabel::TestLabel(double width, double height, int dpi, UnitType unit) : dpi(dpi)
{
    testing::ensureApplication();
    document.setUnitType(unit);
    paper().Width = width;
    paper().Height = height;
    paper().setDpiX(dpi);
    paper().setDpiY(dpi);
}

QImage TestLabel::render()
{
    return renderLabelImage(document, dpi);
}

std::string Decode(const QImage& image)
{
    ZXing::DecodeHints hints;
    // Try-harder and rotation make ZXing search the whole image at any orientation, and the other
    // two hints keep Code 39 extended text and Codabar start and stop characters in the result.
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    return test::readImage(image, hints);
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    return test::countPixels(image, area, colour);
}

QRect MmRect(double x, double y, double w, double h, int dpi)
{
    // There are 25.4 mm to an inch, and each value is truncated. At 300 dpi, 10 mm becomes
    // int(118.11) = 118 pixels.
    const double perMm = dpi / 25.4;
    return QRect(int(x * perMm), int(y * perMm), int(w * perMm), int(h * perMm));
}

} // namespace kalvora::blocktest
