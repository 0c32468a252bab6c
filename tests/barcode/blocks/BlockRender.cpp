#define ZX_USE_UTF8
#include "BlockRender.h"

#include "document/LabelImage.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>

namespace kalvora::blocktest {

namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "barcode_block_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace

TestLabel::TestLabel(double width, double height, int dpi, UnitType unit) : dpi(dpi)
{
    EnsureApplication();
    document.setUnitType(unit);
    paper().Width = width;
    paper().Height = height;
    paper().setDpiX(dpi);
    paper().setDpiY(dpi);
}

QImage TestLabel::render() { return renderLabelImage(document, dpi); }

std::string Decode(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryCode39ExtendedMode(true);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : "<none>";
}

int CountPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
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

QRect MmRect(double x, double y, double w, double h, int dpi)
{
    const double perMm = dpi / 25.4;
    return QRect(int(x * perMm), int(y * perMm), int(w * perMm), int(h * perMm));
}

} // namespace kalvora::blocktest
