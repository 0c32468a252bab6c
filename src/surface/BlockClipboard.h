#pragma once

// What the clipboard carries for one block: our payload for another label, and a PNG and an SVG
// picture of the block for other programs.

#include "model/document/Block.h"
#include "model/document/UnitType.h"

#include <memory>

class QMimeData;

namespace kalvora {

inline constexpr char BlockClipboardMimeType[] = "application/x-kalvora-block";
inline constexpr char BlockPngMimeType[] = "image/png";
inline constexpr char BlockSvgMimeType[] = "image/svg+xml";
// The resolution of the PNG picture; the SVG picture has the same size.
inline constexpr int BlockPictureDpi = 300;

// Packs a block whose lengths are in `unit` (its stream behind the drag's header, and its
// pictures: drawn alone on white, cropped to its box and its children's, pens included); the caller owns the result.
QMimeData* blockClipboardMimeData(const Block& block, UnitType unit);
// The block the mime data carries, detached and converted to `unit`; null for mime data without
// our type or with a malformed payload (never throws).
std::unique_ptr<Block> blockFromClipboard(const QMimeData* mime, UnitType unit);

} // namespace kalvora
