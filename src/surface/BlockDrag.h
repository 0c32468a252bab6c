#pragma once

// What a block drag carries from a palette or another designer window to the label editor.

#include "model/document/Block.h"
#include "model/document/UnitType.h"

#include <QByteArray>
#include <QByteArrayView>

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

// The payload alone: the block's stream behind a header with the flag and the unit. The clipboard
// carries it too, under its own type and without the flag.
QByteArray blockDragPayload(const Block& block, UnitType unit, bool fromFieldList);
// Unpacks a payload; nullopt for a malformed one (never throws).
std::optional<TBlockDrag> blockDragFromPayload(QByteArrayView payload);

// Packs a drag for Qt's drag and drop (the block's stream plus the flag and unit); the caller owns the result.
QMimeData* blockDragMimeData(const TBlockDrag& drag);
// Unpacks it; nullopt for mime data without our type or with a malformed payload (never throws).
std::optional<TBlockDrag> blockDragFrom(const QMimeData* mime);

} // namespace kalvora
