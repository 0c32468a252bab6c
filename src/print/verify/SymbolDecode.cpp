#include "print/verify/SymbolDecode.h"

#include "model/barcode/capture/DrawnSymbol.h"
#include "print/verify/SymbologyRules.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>

#include <cmath>

namespace kalvora::print {

namespace {

constexpr int PixelsPerModule = 2;
constexpr int LinearHeight = 2; // rows of a linear symbol's picture: every row is the same

QImage linearPicture(const DrawnSymbol& symbol, const SymbologyRule& rule)
{
    const int left = rule.quietSide * PixelsPerModule;
    const int width = left + (symbol.moduleCount + rule.quietEnd) * PixelsPerModule;
    QImage image(width, LinearHeight, QImage::Format_Grayscale8);
    image.fill(255);
    uchar* row = image.scanLine(0);
    for (const SymbolBar& bar : symbol.bars) {
        const int from = left + int(std::lround(bar.start * PixelsPerModule));
        const int to = left + int(std::lround((bar.start + bar.width) * PixelsPerModule));
        for (int x = std::max(0, from); x < std::min(width, to); ++x)
            row[x] = 0;
    }
    for (int y = 1; y < LinearHeight; ++y)
        std::copy(row, row + width, image.scanLine(y));
    return image;
}

QImage matrixPicture(const encoders::BitMatrix& m, const SymbologyRule& rule)
{
    const int quiet = std::max(2, rule.quietSide) * PixelsPerModule;
    QImage image(m.width() * PixelsPerModule + 2 * quiet, m.height() * PixelsPerModule + 2 * quiet,
                 QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < m.height() * PixelsPerModule; ++y) {
        uchar* row = image.scanLine(quiet + y) + quiet;
        const std::uint8_t* modules = m.row(y / PixelsPerModule);
        for (int x = 0; x < m.width() * PixelsPerModule; ++x)
            if (modules[x / PixelsPerModule])
                row[x] = 0;
    }
    return image;
}

// The matrix turned a quarter turn anticlockwise.
encoders::BitMatrix turned(const encoders::BitMatrix& m)
{
    encoders::BitMatrix t(m.height(), m.width());
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            t.set(y, m.width() - 1 - x, m.get(x, y));
    return t;
}

ZXing::Result read(const QImage& image, const ZXing::DecodeHints& hints)
{
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    return ZXing::ReadBarcode(view, hints);
}

// The pure reader wants a matrix symbol upright: each quarter turn is tried in turn.
ZXing::Result readMatrix(const DrawnSymbol& symbol, const SymbologyRule& rule, const ZXing::DecodeHints& hints)
{
    encoders::BitMatrix m = symbol.modules;
    for (int turn = 0; turn < 4; ++turn, m = turned(m)) {
        ZXing::Result result = read(matrixPicture(m, rule), hints);
        if (result.isValid())
            return result;
    }
    return read(matrixPicture(symbol.modules, rule), ZXing::DecodeHints(hints).setIsPure(false));
}

ZXing::BarcodeFormat readerFormat(const DrawnSymbol& symbol)
{
    if (symbol.symbology.isEmpty())
        return ZXing::BarcodeFormat::None;
    const SymbologyRule& rule = symbologyRule(symbol.symbology);
    return ZXing::BarcodeFormatFromString(rule.reader ? rule.reader : symbol.symbology.toStdString());
}

} // namespace

bool hasReader(const DrawnSymbol& symbol)
{
    return readerFormat(symbol) != ZXing::BarcodeFormat::None;
}

DecodeOutcome decodeSymbol(const DrawnSymbol& symbol)
{
    const SymbologyRule& rule = symbologyRule(symbol.symbology);
    const ZXing::BarcodeFormat format = readerFormat(symbol);
    if (format == ZXing::BarcodeFormat::None)
        return {};
    ZXing::DecodeHints hints;
    hints.setFormats(format);
    hints.setTryHarder(false);
    hints.setTryRotate(false);
    hints.setTryDownscale(false);
    hints.setMinLineCount(1);
    hints.setBinarizer(ZXing::Binarizer::BoolCast); // the picture is black and white already
    hints.setIsPure(!symbol.linear());
    hints.setTryCode39ExtendedMode(rule.reader != nullptr);
    const ZXing::Result result =
        symbol.linear() ? read(linearPicture(symbol, rule), hints) : readMatrix(symbol, rule, hints);
    if (!result.isValid())
        return {};
    return {true, QString::fromStdString(result.text()), QString::fromStdString(result.symbologyIdentifier())};
}

} // namespace kalvora::print
