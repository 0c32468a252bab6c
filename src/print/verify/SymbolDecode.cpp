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

// A QR Code finder pattern with its top-left module at (left, top): a dark 7 x 7 ring, a light
// ring inside it and a dark 3 x 3 square in the middle.
bool qrFinderAt(const encoders::BitMatrix& m, int left, int top)
{
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            if (m.get(left + x, top + y) != (std::max(std::abs(x - 3), std::abs(y - 3)) != 2))
                return false;
    return true;
}

// The quarter turns (as `turned` makes them) that bring a QR Code upright, its corner without a
// finder pattern at the bottom right; 0 for any other symbol or when no corner tells.
int uprightTurns(const DrawnSymbol& symbol)
{
    const encoders::BitMatrix& m = symbol.modules;
    if (symbol.symbology != u"QRCode" || m.width() < 21 || m.height() < 21)
        return 0;
    const int right = m.width() - 7, bottom = m.height() - 7;
    if (!qrFinderAt(m, 0, bottom))
        return 1;
    if (!qrFinderAt(m, 0, 0))
        return 2;
    if (!qrFinderAt(m, right, 0))
        return 3;
    return 0;
}

// The pure reader wants a matrix symbol upright: the turn that should be upright is read first,
// then every other quarter turn.
ZXing::Result readMatrix(const DrawnSymbol& symbol, const SymbologyRule& rule, const ZXing::DecodeHints& hints)
{
    const int first = uprightTurns(symbol);
    encoders::BitMatrix m = symbol.modules;
    for (int turn = 0; turn < first; ++turn)
        m = turned(m);
    for (int tried = 0; tried < 4; ++tried, m = turned(m)) {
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
