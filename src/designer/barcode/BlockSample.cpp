/*
 * Draws one block alone into a white image at its paper's resolution. It paints the block a second
 * time into a SymbolCapture to pick up the first encoder error. sampleCopyOf clones a block by
 * writing it to the block stream, reading it back, and giving the clone the original's paper.
 */
#include "designer/barcode/BlockSample.h"

#include "model/barcode/capture/SymbolCapture.h"
#include "model/document/Block.h"
#include "model/document/LabelImage.h"
#include "model/document/PaperOptions.h"
#include "model/document/UnitType.h"
#include "model/fileformat/BlockStream.h"

#include <QPainter>

#include <cmath>

namespace kalvora::dialogs {

namespace {

QString encoderError(Block& block)
{
    SymbolCapture capture;
    QPainter painter(&capture);
    block.Paint(painter);
    painter.end();
    for (const DrawnSymbol& symbol : capture.symbols) {
        // The first captured symbol with a non-empty error supplies the reported error.
        if (!symbol.error.isEmpty())
            return symbol.error;
    }
    return {};
}

} // namespace

BlockSample drawBlockSample(Block& block)
{
    const PaperOptions* paper = block.paper();
    const int dpi = paper ? paper->DpiX() : 300;
    // This gives pixels per design unit; for example, 300 dpi over 25.4 units per inch is about
    // 11.81.
    const double perUnit = dpi / unitsPerInch(paper ? paper->unit : UnitType::Millimeter);
    const QRectF bounds = block.GetPaintBounds();
    // Partial pixels round up, so 20.1 units × 11.81 ≈ 237.4 becomes 238. Empty bounds still give
    // a 1×1 image.
    const QSize size(std::max(1, int(std::ceil(bounds.width() * perUnit))),
                     std::max(1, int(std::ceil(bounds.height() * perUnit))));
    BlockSample sample{whiteImage(size, dpi), encoderError(block)};
    paintScaled(sample.picture, perUnit, [&](QPainter& painter) {
        // The bounds' top-left moves to the image's corner, so a block drawn away from its origin
        // is not cut off.
        painter.translate(-bounds.topLeft());
        block.Paint(painter);
    });
    return sample;
}

std::unique_ptr<Block> sampleCopyOf(const Block& block)
{
    std::unique_ptr<Block> copy = fileformat::readBlockStream(fileformat::writeBlockStream(block));
    // readBlockStream can return null, so the paper is set only on a copy that exists. The copy
    // then draws with the same resolution and units as the original.
    if (copy)
        copy->setPaper(block.paper());
    return copy;
}

} // namespace kalvora::dialogs
