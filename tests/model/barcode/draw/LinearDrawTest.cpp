// Drawing linear symbols on a QImage: every symbol reads back, the text and the error box.
#include "DrawTestSupport.h"
#include "GuiApplication.h"

#include "model/barcode/draw/LinearBarcodePainter.h"
#include "model/barcode/draw/LinearTextFont.h"
#include "encoders/linear/LinearFactory.h"
#include "encoders/linear/LinearMessages.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <gtest/gtest.h>

namespace kalvora::draw {
namespace {

using encoders::CreateLinearEncoder;
using encoders::LinearSymbology;
using encoders::TAnaBarkod;

// Printer resolution used for every render; one dot is one pixel.
constexpr double Dpi = 203;
constexpr double PixelsPerMm = Dpi / 25.4;

// Black brushes and no pens by default; a test can swap the bar brush to see which parts of the
// drawing use it.
struct Canvas {
    QBrush barBrush{Qt::black};
    QPen barPen{Qt::NoPen};
    QBrush textBrush{Qt::black};
    QPen textPen{Qt::NoPen};
    LinearPaintTools Tools() const { return {barBrush, barPen, textBrush, textPen}; }
};

// Fits the encoder to `pixelsPerModule` printer dots a module (one dot = one pixel) and draws
// it with a quiet zone of 15 modules on white.
QImage Render(TAnaBarkod& encoder, int pixelsPerModule, const Canvas& canvas = {})
{
    testing::ensureApplication();
    encoder.Birim = encoders::BirimTipi::Millimeter;
    encoder.XDpi = encoder.YDpi = Dpi;
    encoder.Yukseklik = 15;
    encoder.FontSize = 8;
    // The first Fit with a width of 0 stores the smallest symbol width in size[0].
    std::array<float, 2> size{};
    encoder.Fit(size, 0);
    const double minWidth = size[0];
    // Asks for pixelsPerModule times that width; the tiny excess keeps the request from falling
    // just short of that many dots a module.
    encoder.Fit(size, minWidth * pixelsPerModule * (1 + 1e-6));
    // The quiet zone in pixels: 30 at two dots a module, which is where ModuleIsWholeDots expects
    // the first bar.
    const int quiet = 15 * pixelsPerModule;
    // Twice the symbol width plus both quiet zones, leaving room for text wider than the bars.
    const int width = static_cast<int>(std::ceil(minWidth * PixelsPerMm * pixelsPerModule)) * 2 + 2 * quiet;
    QImage image(width, static_cast<int>(encoder.Yukseklik * PixelsPerMm) + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The translation comes before the scale, so it is in pixels while the drawing is in
    // millimetres.
    painter.translate(quiet, 10);
    painter.scale(PixelsPerMm, PixelsPerMm);
    DrawLinearBarcode(painter, encoder, canvas.Tools());
    return image;
}

struct DecodeCase {
    LinearSymbology symbology;
    const char* value;
    const char* text;
};

// Values given without their check digit, such as the 12-digit EAN-13, must read back with the
// digit added.
TEST(LinearDraw, EveryReadableSymbologyDecodesAtOneTwoThreeDots)
{
    using S = LinearSymbology;
    const DecodeCase cases[] = {
        {S::EAN13, "869005022052", "8690050220521"},
        {S::EAN8, "4032957", "40329574"},
        {S::JAN13, "4900050220525", "4900050220525"},
        {S::JAN8, "49123456", "49123456"},
        {S::UPCA, "04210000526", "042100005264"},
        {S::UPCE, "042100005264", "04252614"},
        {S::CODE128, "Barkod123", "Barkod123"},
        {S::CODE128A, "BARKOD123", "BARKOD123"},
        {S::CODE128B, "barkod123", "barkod123"},
        {S::CODE128C, "40329574", "40329574"},
        {S::CODE39, "40329574", "40329574"},
        {S::CODE39EXT, "Barkod", "Barkod"},
        {S::CODE93, "40329574", "40329574"},
        {S::CODE93EXT, "Barkod", "Barkod"},
        {S::CODABAR, "A40156B", "A40156B"},
        {S::INTERLEAVED2OF5, "12345670", "12345670"},
        {S::ITF14, "8690050220521", "86900502205210"},
    };
    for (const DecodeCase& c : cases) {
        for (int px = 1; px <= 3; ++px) {
            // A new encoder on each pass, since Render and drawing change its fields, Kod
            // included.
            auto encoder = CreateLinearEncoder(c.symbology);
            encoder->Kod = c.value;
            const QImage image = Render(*encoder, px);
            EXPECT_EQ(drawtest::DecodeImage(image), c.text) << c.value << " at " << px;
        }
    }
}

TEST(LinearDraw, ModuleIsWholeDots)
{
    auto encoder = CreateLinearEncoder(LinearSymbology::CODE128);
    encoder->Kod = "123456"; // 68 modules
    const QImage image = Render(*encoder, 2);
    // The bars span exactly 68 x 2 pixels less the trailing light module: 135 pixels.
    const int row = 30;
    // Row 30 lies in the bars, which start at y = 10.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, row)) < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    EXPECT_EQ(first, 30);
    EXPECT_EQ(last - first + 1, 68 * 2);
}

TEST(LinearDraw, EanDigitsStandUnderTheShortBarsOnlyWhenShown)
{
    for (bool shown : {true, false}) {
        auto encoder = CreateLinearEncoder(LinearSymbology::EAN13);
        encoder->Kod = "869005022052";
        encoder->YaziGoster = shown;
        const QImage image = Render(*encoder, 2);
        // text band: the last t mm of the symbol, over the left digit group (12X to 54X)
        const double t = encoder->TextHeight();
        // The left edge is past the quiet zone and 12 modules at 2 px, plus a 2 px inset; the top
        // is t mm above the symbol's foot, again inset by 2 px.
        const QRect band(30 + 12 * 2 + 2, 10 + static_cast<int>((15 - t) * PixelsPerMm) + 2, 40 * 2,
                         static_cast<int>(t * PixelsPerMm) - 4);
        const int dark = drawtest::CountPixels(image, band, qRgb(0, 0, 0));
        if (shown)
            EXPECT_GT(dark, 50);
        else
            EXPECT_EQ(dark, 0) << "the bars stop above the text band even without text";
    }
}

TEST(LinearDraw, TextWiderThanTheSymbolSpreadsOverItsWidth)
{
    auto encoder = CreateLinearEncoder(LinearSymbology::CODE128);
    encoder->Kod = "123456789012"; // 101 modules: 101 pixels, narrower than the text at 8 pt
    const QImage image = Render(*encoder, 1);
    const int textTop = 10 + static_cast<int>((15 - encoder->TextHeight()) * PixelsPerMm);
    const QRect band(0, textTop, image.width(), image.height() - textTop);
    // At one dot a module the symbol starts at x = 15, after the quiet zone.
    const int inside = drawtest::CountPixels(image, band.adjusted(15, 0, 0, 0), qRgb(0, 0, 0));
    EXPECT_GT(inside, 50);
    // nothing left of the symbol (x < 15) and nothing beyond its end (x >= 15 + 101), but for
    // the anti-aliased edge of the last glyph; the centred text would overflow by ~25 pixels
    EXPECT_EQ(drawtest::CountPixels(image, QRect(0, textTop, 15, 200), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(drawtest::CountPixels(image, QRect(15 + 101 + 2, textTop, 200, 200), qRgb(0, 0, 0)), 0);
}

// A caption filled as text lands where its outline would: same ink box within a pixel, for a
// line and a spread digit, in millimetres at 203 and 600 dpi.
TEST(LinearDraw, CaptionAsTextCoversItsOutline)
{
    testing::ensureApplication();
    const LinearTextFont font("Liberation Sans", 0, 2.8);
    for (const double dpi : {203.0, 600.0})
        for (const QString& text : {QStringLiteral("8690000000012"), QStringLiteral("7")}) {
            // The box of all pixels darker than mid grey on a 40 x 8 mm canvas; uniting with a
            // null QRect gives the first pixel's rectangle.
            const auto inkBox = [&](const std::function<void(QPainter&)>& draw) {
                QImage image(int(40 * dpi / 25.4), int(8 * dpi / 25.4), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.scale(dpi / 25.4, dpi / 25.4);
                painter.setRenderHint(QPainter::Antialiasing, true);
                draw(painter);
                painter.end();
                QRect box;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qGray(image.pixel(x, y)) < 128)
                            box |= QRect(x, y, 1, 1);
                return box;
            };
            std::vector<PlacedLine> lines;
            // Both ways place the same text into the same 2, 1, 36 x 5 mm rectangle: PlaceCentred
            // for Fill, AddCentred for the outline.
            font.PlaceCentred(lines, text, QRectF(2, 1, 36, 5));
            const QRect asText = inkBox([&](QPainter& p) { font.Fill(p, lines, Qt::black); });
            const QRect asOutline = inkBox([&](QPainter& p) {
                QPainterPath path;
                font.AddCentred(path, text, QRectF(2, 1, 36, 5));
                p.fillPath(path, Qt::black);
            });
            // An empty outline box would make the four comparisons meaningless.
            ASSERT_FALSE(asOutline.isEmpty());
            EXPECT_LE(std::abs(asText.left() - asOutline.left()), 1) << dpi << " " << text.toStdString();
            EXPECT_LE(std::abs(asText.right() - asOutline.right()), 1) << dpi << " " << text.toStdString();
            EXPECT_LE(std::abs(asText.top() - asOutline.top()), 1) << dpi << " " << text.toStdString();
            EXPECT_LE(std::abs(asText.bottom() - asOutline.bottom()), 1) << dpi << " " << text.toStdString();
        }
}

TEST(LinearDraw, InvalidValueDrawsTheHatchedBoxOverTheBlock)
{
    testing::ensureApplication();
    auto encoder = CreateLinearEncoder(LinearSymbology::EAN13);
    // A letter in an EAN-13 value, which is refused with the digits-only message.
    encoder->Kod = "86900502205A";
    encoder->Birim = encoders::BirimTipi::Millimeter;
    encoder->Genislik = 40;
    encoder->Yukseklik = 20;
    encoder->FontSize = 10;
    // Blue outside the block shows what the error drawing leaves untouched; at scale 8 the 40 x 20
    // mm block is 320 x 160 pixels.
    QImage image(400, 260, QImage::Format_RGB32);
    image.fill(Qt::blue);
    Canvas canvas;
    QPainter painter(&image);
    painter.scale(8, 8);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Kept so the test can check that drawing restores the painter's transform.
    const QTransform before = painter.transform();
    DrawLinearBarcode(painter, *encoder, canvas.Tools());
    EXPECT_TRUE(encoder->HataVar);
    EXPECT_EQ(encoder->Hata, encoders::messages::SayisalOlmali);
    EXPECT_EQ(painter.transform(), before);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing)) << "state restored";
    painter.end();
    // The block 320 x 160 pixels is red-hatched on white; outside it stays blue.
    EXPECT_GT(drawtest::CountPixels(image, QRect(0, 0, 40, 40), qRgb(255, 0, 0)), 200);
    EXPECT_GT(drawtest::CountPixels(image, QRect(0, 0, 40, 40), qRgb(255, 255, 255)), 200);
    // Right of the block's 320 px edge and below its 160 px edge nothing is red.
    EXPECT_EQ(drawtest::CountPixels(image, QRect(330, 0, 70, 260), qRgb(255, 0, 0)), 0);
    EXPECT_EQ(drawtest::CountPixels(image, QRect(0, 170, 400, 90), qRgb(255, 0, 0)), 0);
    // The two-line message in black about the middle.
    EXPECT_GT(drawtest::CountPixels(image, QRect(60, 40, 200, 80), qRgb(0, 0, 0)), 300);
}

// With render false the encoder gets the check digit and a snapped module, and the image stays
// blank.
TEST(LinearDraw, RenderFalseOnlyEncodesAndSnaps)
{
    testing::ensureApplication();
    auto encoder = CreateLinearEncoder(LinearSymbology::EAN13);
    encoder->Kod = "869005022052";
    encoder->XDpi = 203;
    encoder->XBoyut = 0.3;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas;
    QPainter painter(&image);
    DrawLinearBarcode(painter, *encoder, canvas.Tools(), false);
    painter.end();
    EXPECT_EQ(encoder->Kod, "8690050220521");
    // 0.3 mm at 203 dpi is about 2.40 dots, rounded to 2, which is 0.2502 mm.
    EXPECT_NEAR(encoder->XBoyut, 2 * 25.4 / 203, 1e-12);
    EXPECT_EQ(drawtest::CountPixels(image, image.rect(), qRgb(0, 0, 0)), 0);
}

TEST(LinearDraw, BarsTakeTheCallersBrushAndItfBearerItsColour)
{
    auto encoder = CreateLinearEncoder(LinearSymbology::ITF14);
    encoder->Kod = "8690050220521";
    encoder->YaziGoster = false;
    Canvas canvas;
    canvas.barBrush = QBrush(QColor(0, 0, 200));
    const QImage image = Render(*encoder, 2, canvas);
    // With the text off and bars painted dark blue, no pixel may be pure black.
    EXPECT_EQ(drawtest::CountPixels(image, image.rect(), qRgb(0, 0, 0)), 0);
    // The frame's top bearer stands one module (2 px) above the symbol's top at y = 10.
    EXPECT_GT(drawtest::CountPixels(image, QRect(0, 8, image.width(), 2), qRgb(0, 0, 200)), 200);
    EXPECT_EQ(canvas.barPen.style(), Qt::NoPen) << "the caller's pen is not changed";
}

// GS1 General Specifications: ITF-14's vertical bearers lie outside quiet zones of ten modules;
// zint's BARCODE_ITF14 box stands there too. The frame stays two modules thick.
TEST(LinearDraw, ItfBearersStandOutsideTenModuleQuietZones)
{
    auto encoder = CreateLinearEncoder(LinearSymbology::ITF14);
    encoder->Kod = "8690050220521";
    encoder->YaziGoster = false;
    // Two dots a module: symbolLeft is 30 and symbolRight 282.
    const int px = 2;
    const QImage image = Render(*encoder, px);
    std::vector<int> darkColumns;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, image.height() / 2)) < 128)
            darkColumns.push_back(x);
    ASSERT_FALSE(darkColumns.empty());
    const int symbolLeft = 15 * px;                // Render's margin
    const int symbolRight = symbolLeft + 126 * px; // 10 + start 4 + 14 digits of 7 + stop 4 + 10
    // The bearer starts two modules, 4 px, before the symbol: column 26.
    EXPECT_EQ(darkColumns.front(), symbolLeft - 2 * px) << "left bearer, two modules";
    // Index 2 * px skips the bearer's four columns; the first bar is at column 50.
    EXPECT_EQ(darkColumns[2 * px], symbolLeft + 10 * px) << "first bar after ten light modules";
    // The right bearer's last column is 282 + 4 - 1 = 285.
    EXPECT_EQ(darkColumns.back(), symbolRight + 2 * px - 1) << "right bearer, two modules";
    // Skipping the right bearer's four columns from the end gives the last bar, at column 261.
    EXPECT_EQ(darkColumns[darkColumns.size() - 1 - 2 * px], symbolRight - 10 * px - 1)
        << "last bar ten light modules before the right bearer";
}

} // namespace
} // namespace kalvora::draw
