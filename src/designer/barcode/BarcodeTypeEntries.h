#pragma once

#include "model/barcode/blocks/PackTypes.h"

#include <QString>

#include <optional>
#include <vector>

namespace kalvora::dialogs {

// One entry of the type list of the linear barcode dialog: its caption and the Tip it sets
// (nothing for the entry that leaves Tip as it is).
struct BarcodeTypeEntry {
    QString caption;
    std::optional<TpsBarcodeSymbology> tip;
};

// The entries of the linear barcode dialog in their order, without the symbologies Barkod1D
// cannot draw ("25Invert", "OPC", "25Coop"): a type that cannot print is not offered.
std::vector<BarcodeTypeEntry> barcodeTypeEntries();

} // namespace kalvora::dialogs
