#include "surface/BlockDrag.h"

#include "model/fileformat/BlockStream.h"
#include "model/fileformat/ReadError.h"

#include <QMimeData>

namespace kalvora {

namespace {

// The payload under BlockDragMimeType, and under BlockClipboardMimeType with no flag set, version 1:
//   bytes 0-3  "KBDR"
//   byte 4     version, 1
//   byte 5     flags: bit 0 set when the block comes from the database field list; no other bit
//   byte 6     the unit of the block's lengths, a UnitType ordinal (0 Inch ... 4 Centimeter)
//   7...       the block's binary object stream ("TPF0", the block as root object)
// A reader refuses another magic or version, an unknown flag bit or unit, and a stream that does
// not read.
constexpr char magic[] = "KBDR";
constexpr qsizetype magicSize = 4;
constexpr char version = 1;
constexpr qsizetype headerSize = magicSize + 3;
constexpr std::uint8_t fromFieldListBit = 0x01;

bool isUnit(std::uint8_t ordinal)
{
    return ordinal <= std::uint8_t(UnitType::Centimeter);
}

} // namespace

QByteArray blockDragPayload(const Block& block, UnitType unit, bool fromFieldList)
{
    QByteArray payload(magic, magicSize);
    payload.append(version);
    payload.append(char(fromFieldList ? fromFieldListBit : 0));
    payload.append(char(unit));
    payload.append(fileformat::writeBlockStream(block));
    return payload;
}

std::optional<TBlockDrag> blockDragFromPayload(QByteArrayView payload)
{
    if (payload.size() < headerSize || !payload.startsWith(QByteArrayView(magic, magicSize))
        || payload[magicSize] != version)
        return std::nullopt;
    const auto flags = std::uint8_t(payload[magicSize + 1]);
    const auto unit = std::uint8_t(payload[magicSize + 2]);
    if ((flags & ~fromFieldListBit) != 0 || !isUnit(unit))
        return std::nullopt;
    try {
        TBlockDrag drag;
        drag.block = fileformat::readBlockStream(payload.sliced(headerSize));
        drag.fromFieldList = (flags & fromFieldListBit) != 0;
        drag.unit = UnitType(unit);
        return drag;
    } catch (const fileformat::ReadError&) {
        return std::nullopt;
    }
}

QMimeData* blockDragMimeData(const TBlockDrag& drag)
{
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(BlockDragMimeType), blockDragPayload(*drag.block, drag.unit, drag.fromFieldList));
    return mime;
}

std::optional<TBlockDrag> blockDragFrom(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(BlockDragMimeType)))
        return std::nullopt;
    return blockDragFromPayload(mime->data(QLatin1String(BlockDragMimeType)));
}

} // namespace kalvora
