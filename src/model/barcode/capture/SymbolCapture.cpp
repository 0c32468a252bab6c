/*
 * Links barcode blocks to a SymbolCapture device. A block asks whether its painter paints on a
 * capture, and if so hands over its symbol with the painter's transform instead of drawing.
 * mayDrawSymbol limits this to a fixed list of block class names.
 */
#include "model/barcode/capture/SymbolCapture.h"

#include "model/document/Block.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace kalvora {

SymbolCapture* symbolCaptureOf(QPainter& painter)
{
    return dynamic_cast<SymbolCapture*>(painter.device());
}

bool captureSymbol(QPainter& painter, const Block& block, DrawnSymbol symbol)
{
    SymbolCapture* capture = symbolCaptureOf(painter);
    if (!capture)
        return false;
    symbol.block = &block;
    // The transform is read at the moment of capture, so the block must already have moved and
    // rotated the painter onto itself.
    symbol.transform = painter.transform();
    capture->symbols.push_back(std::move(symbol));
    return true;
}

bool mayDrawSymbol(const Block& block)
{
    static const std::array<QString, 8> classes{QStringLiteral("TYeniBarkod"),      QStringLiteral("TYeniQrcode"),
                                                QStringLiteral("BarkodDatamatrix"), QStringLiteral("Dovrin1d"),
                                                QStringLiteral("Barkod1D"),         QStringLiteral("BarkodPDF417"),
                                                QStringLiteral("qrcode"),           QStringLiteral("Gs1Datamatrix")};
    // The match is by exact class name, with no subclass check.
    return std::find(classes.begin(), classes.end(), block.className()) != classes.end();
}

} // namespace kalvora
