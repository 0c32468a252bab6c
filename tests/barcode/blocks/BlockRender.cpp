/*
 * Helpers that set up a label document on paper of a given size, unit and resolution, render it to
 * an image, read the symbol back with ZXing and count pixels near a colour. A TestLabel must be
 * built before render is called, because its constructor makes sure a Qt GUI application exists
 * and sets up the paper.
 */
#include "BlockRender.h"

#include "ImageChecks.h"
#include "document/LabelImage.h"

#include <QGuiApplication>

namespace kalvora::blocktest {

namespace {

// Creates a QGuiApplication once, and only when no Qt application exists yet. The argc and argv
// statics must outlive it, because Qt keeps references to both.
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
    ZXing::DecodeHints hints;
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
    // At 300 dpi there are about 11.811 dots per millimetre, so a 40 mm width becomes int(472.4) =
    // 472 dots; each value is truncated toward zero.
    const double perMm = dpi / 25.4;
    return QRect(int(x * perMm), int(y * perMm), int(w * perMm), int(h * perMm));
}

} // namespace kalvora::blocktest
