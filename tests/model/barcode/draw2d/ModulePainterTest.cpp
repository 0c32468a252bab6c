#include "model/barcode/draw2d/ModulePainter.h"
#include "encoders/datamatrix/TDataMatrix.h"
#include "encoders/qr/TBarkodQrcode.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QLinearGradient>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::encoders;

namespace {

// A white image with the symbol painted at an offset, read back with zxing-cpp.
template <typename Draw> QImage paint(int width, int height, Draw draw)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(20, 20);
    draw(painter);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing)); // restored
    return image;
}

// Data Matrix is read as a pure symbol; the quarter-turned QR Code is searched for.
std::string read(const QImage& image, ZXing::BarcodeFormat format)
{
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    const auto result = ZXing::ReadBarcode(
        view, ZXing::DecodeHints().setFormats(format).setIsPure(format == ZXing::BarcodeFormat::DataMatrix));
    return result.isValid() ? result.text() : std::string();
}

// The bounding box of the dark pixels, relative to the drawing origin (20, 20).
QRect darkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x - 20, y - 20, 1, 1));
    return box;
}

} // namespace

TEST(ModulePainter, QrCodeFillsTheSmallerSideAndReadsBack)
{
    TBarkodQrcode qr;
    qr.setData(u"Kalvora etiket 42");
    const QImage image = paint(300, 260, [&](QPainter& p) { drawQrSymbol(p, qr, QBrush(Qt::black), 300, 210); });
    EXPECT_EQ(read(image, ZXing::BarcodeFormat::QRCode), "Kalvora etiket 42");
    EXPECT_EQ(darkBox(image), QRect(0, 0, 210, 210));
}

// A plain colour goes out as one bitmap of the modules, any other brush as a path of them: both
// cover the same pixels in the brush's colour.
TEST(ModulePainter, BitmapAndPathCoverTheSameModules)
{
    QLinearGradient shade(0, 0, 210, 0);
    shade.setColorAt(0, QColor(0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 90));
    for (const QBrush& brush : {QBrush(QColor(0, 0, 90)), QBrush(shade)}) {
        TBarkodQrcode qr;
        qr.setData(u"Kalvora etiket 42");
        QImage image(260, 260, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.translate(20, 20);
            drawQrSymbol(painter, qr, brush, 210, 210);
        }
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        EXPECT_EQ(read(grey, ZXing::BarcodeFormat::QRCode), "Kalvora etiket 42") << brush.style();
        EXPECT_EQ(darkBox(grey), QRect(0, 0, 210, 210)) << brush.style();
        EXPECT_EQ(image.pixelColor(20 + 3, 20 + 3), QColor(0, 0, 90)) << "a finder module, " << brush.style();
    }
}

TEST(ModulePainter, DataMatrixStartsAtTheOriginAndReadsBack)
{
    TDataMatrix dm;
    dm.SetData(u"Kalv");
    dm.SetMode(enumMode::mdAuto);
    dm.SetSize(25); // 8 x 18: 180 x 80 for a side of 180
    const QImage image = paint(240, 240, [&](QPainter& p) { drawDataMatrixSymbol(p, dm, QBrush(Qt::black), 180); });
    EXPECT_EQ(read(image, ZXing::BarcodeFormat::DataMatrix), "Kalv");
    EXPECT_EQ(darkBox(image), QRect(0, 0, 180, 80));
}

TEST(ModulePainter, NothingIsPaintedWhenTheDataDoNotFit)
{
    TBarkodQrcode qr;
    qr.setData(std::u16string(3000, u'x'));
    const QImage image = paint(100, 100, [&](QPainter& p) { drawQrSymbol(p, qr, QBrush(Qt::black), 60, 60); });
    EXPECT_TRUE(darkBox(image).isNull());
}
