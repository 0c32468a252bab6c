#include "surface/BlockClipboard.h"

#include "model/document/LabelImage.h"
#include "model/document/Root.h"
#include "surface/BlockDrag.h"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace kalvora {

namespace {

// Device pixels of the pictures per document unit.
double picturePerUnit(UnitType unit)
{
    return BlockPictureDpi / unitsPerInch(unit);
}

// What the block and its children cover in world coordinates: their boxes, rotation included,
// grown by half their pen.
QRectF pictureBounds(const Block& block)
{
    const double pen = block.Stroke.Clear ? 0 : block.Stroke.Width / 2;
    QRectF bounds = block.GetBounds().adjusted(-pen, -pen, pen, pen);
    for (const auto& child : block.children())
        bounds = bounds.united(pictureBounds(*child));
    return bounds;
}

// The pictures' size in device pixels, rounded up.
QSize pictureSize(const Block& block, double perUnit)
{
    const QRectF bounds = pictureBounds(block);
    return {std::max(1, int(std::ceil(bounds.width() * perUnit))),
            std::max(1, int(std::ceil(bounds.height() * perUnit)))};
}

// Paints the block alone, the top-left corner of its picture bounds at the device's origin.
void paintAlone(Block& block, QPaintDevice& device, double perUnit)
{
    const QPointF origin = pictureBounds(block).topLeft();
    paintScaled(device, perUnit, [&block, origin](QPainter& painter) {
        painter.translate(-origin);
        block.Paint(painter);
    });
}

QByteArray pngPicture(Block& block, double perUnit)
{
    QImage image = whiteImage(pictureSize(block, perUnit), BlockPictureDpi);
    paintAlone(block, image, perUnit);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray svgPicture(Block& block, double perUnit)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = pictureSize(block, perUnit);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(BlockPictureDpi);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    paintAlone(block, generator, perUnit);
    return svg;
}

} // namespace

QMimeData* blockClipboardMimeData(const Block& block, UnitType unit)
{
    const QByteArray payload = blockDragPayload(block, unit, false);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(BlockClipboardMimeType), payload);
    // The pictures show the block as a paste makes it: the copy read back, unselected, without
    // its parent's transform, on a Root of its own that gives its children world coordinates.
    std::optional<TBlockDrag> copy = blockDragFromPayload(payload);
    if (!copy)
        return mime;
    Root stage;
    Block& shown = *copy->block;
    stage.Block::AddBlock(std::move(copy->block));
    shown.setPaper(block.paper());
    const double perUnit = picturePerUnit(unit);
    mime->setData(QLatin1String(BlockPngMimeType), pngPicture(shown, perUnit));
    mime->setData(QLatin1String(BlockSvgMimeType), svgPicture(shown, perUnit));
    return mime;
}

std::unique_ptr<Block> blockFromClipboard(const QMimeData* mime, UnitType unit)
{
    if (!mime || !mime->hasFormat(QLatin1String(BlockClipboardMimeType)))
        return nullptr;
    std::optional<TBlockDrag> carried = blockDragFromPayload(mime->data(QLatin1String(BlockClipboardMimeType)));
    if (!carried || carried->fromFieldList)
        return nullptr;
    carried->block->ConvertUnits(carried->unit, unit);
    return std::move(carried->block);
}

} // namespace kalvora
