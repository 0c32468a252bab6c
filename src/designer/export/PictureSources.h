#pragma once

#include "designer/export/PictureExport.h"
#include "model/document/UnitType.h"

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::app {

// One block alone (lengths in `unit`), drawn from a copy taken now.
PictureSource blockPictureSource(const Block& block, UnitType unit);
// The whole label as designed; the document must outlive the source.
PictureSource labelPictureSource(BlockDocument& document);

} // namespace kalvora::app
