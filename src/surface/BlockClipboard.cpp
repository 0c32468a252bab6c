/*
 * Packs one block for the clipboard as our payload, plus PNG and SVG pictures when the block can
 * be drawn. It reads the payload back into a detached block in the caller's unit.
 */
#include "surface/BlockClipboard.h"

#include "surface/BlockDrag.h"
#include "surface/BlockPicture.h"

#include <QBuffer>
#include <QMimeData>

namespace kalvora {

QMimeData* blockClipboardMimeData(const Block& block, UnitType unit)
{
    // The payload is written with the field-list flag cleared. The reader at the bottom turns away
    // payloads that carry it.
    const QByteArray payload = blockDragPayload(block, unit, false);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(BlockClipboardMimeType), payload);
    const BlockPicture picture(block, unit);
    // A block that cannot be drawn still goes onto the clipboard, carrying only our own type.
    if (!picture.isValid())
        return mime;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into the in-memory byte array through the buffer.
    picture.image(BlockPictureDpi).save(&buffer, "PNG");
    mime->setData(QLatin1String(BlockPngMimeType), png);
    mime->setData(QLatin1String(BlockSvgMimeType), picture.svg(BlockPictureDpi));
    return mime;
}

std::unique_ptr<Block> blockFromClipboard(const QMimeData* mime, UnitType unit)
{
    if (!mime || !mime->hasFormat(QLatin1String(BlockClipboardMimeType)))
        return nullptr;
    std::optional<TBlockDrag> carried = blockDragFromPayload(mime->data(QLatin1String(BlockClipboardMimeType)));
    if (!carried || carried->fromFieldList)
        return nullptr;
    // The lengths are converted from the unit recorded in the payload to the unit the caller asked
    // for.
    carried->block->ConvertUnits(carried->unit, unit);
    return std::move(carried->block);
}

} // namespace kalvora
