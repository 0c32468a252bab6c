#pragma once

// The fixed entries of the "Barkodlar" and "Hazır Nesneler" palettes and the ready-made block each
// entry puts on the label.

#include "model/document/Block.h"
#include "model/document/UnitType.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

namespace kalvora::app {

// A branch of a palette tree and its entries, in the order shown.
struct PaletteBranch {
    QString title;
    QStringList entries;
};

std::span<const PaletteBranch> barcodeBranches(); // "Barkod 1B", "Barkod 2B"
std::span<const PaletteBranch> presetBranches();  // "Yazılar", "Resimler", "Çizimler"

// The block an entry of either palette builds, its lengths in `unit` and its box outside the
// label (-10 mm, -100 mm); null for a branch or any other text.
std::unique_ptr<Block> paletteBlock(const QString& entry, UnitType unit);

// The text block a field of the "Veritabanı" palette builds: bound to the field, showing
// "DATA.<field>", 37 x 5 mm outside the label.
std::unique_ptr<Block> fieldBlock(const QString& field, UnitType unit);

} // namespace kalvora::app
