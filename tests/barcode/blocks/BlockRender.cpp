#define ZX_USE_UTF8
#include "BlockRender.h"

#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QPainter>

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

void UsePaper(Block& block, PaperOptions& paper, int dpi)
{
    paper.unit = UnitType::Millimeter;
    paper.setDpiX(dpi);
    paper.setDpiY(dpi);
    block.setPaper(&paper);
}

void Place(Block& block, double left, double top, double width, double height, double angle)
{
    block.setLeft(left);
    block.setTop(top);
    block.setWidth(width);
    block.setHeight(height);
    block.setAngle(angle);
}

QImage RenderLabel(Block& block, double widthMm, double heightMm, int dpi)
{
    EnsureApplication();
    const double perMm = dpi / 25.4;
    QImage image(int(widthMm * perMm + 0.5), int(heightMm * perMm + 0.5), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(perMm, perMm);
    block.Paint(painter);
    return image;
}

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

} // namespace kalvora::blocktest
