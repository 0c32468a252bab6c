#pragma once

// What a block drag carries from a palette or another designer window to the label editor.

#include "model/document/Block.h"
#include "model/document/UnitType.h"

#include <memory>
#include <optional>

class QMimeData;

namespace kalvora {

// What a palette drag carries: a ready-made block and whether it comes from the database field list.
struct TBlockDrag {
    std::unique_ptr<Block> block;
    bool fromFieldList = false;
    UnitType unit = UnitType::Millimeter; // the unit the block's lengths are in
};

inline constexpr char BlockDragMimeType[] = "application/x-kalvora-block-drag";

// Packs a drag for Qt's drag and drop (the block's stream plus the flag and unit); the caller owns the result.
QMimeData* blockDragMimeData(const TBlockDrag& drag);
// Unpacks it; nullopt for mime data without our type or with a malformed payload (never throws).
std::optional<TBlockDrag> blockDragFrom(const QMimeData* mime);

} // namespace kalvora
