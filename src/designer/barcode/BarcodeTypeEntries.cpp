/*
 * Builds the type list of the linear barcode dialog from a fixed table, then drops each entry
 * whose symbology packSymbologyDrawn rejects. Several captions share one symbology: "Code128",
 * "Code128A", "Code128B" and "Code128C" all set bcCode128, so choosing any of them stores the same
 * Tip. The trailing "JAN8" entry carries no Tip and is never filtered out.
 */
#include "designer/barcode/BarcodeTypeEntries.h"

#include "model/barcode/blocks/PackSymbology.h"

namespace kalvora::dialogs {

namespace {

using S = TpsBarcodeSymbology;

// Every entry of the dialog, the undrawable ones included, in the order shown.
std::vector<BarcodeTypeEntry> allEntries()
{
    // Table order is the on-screen order. Filtering keeps the remaining order, but entries after a
    // removed one move up a place.
    const std::pair<const char*, S> named[] = {
        {"Ean8", S::bcEan8},
        {"Ean13", S::bcEan13},
        {"Codabar", S::bcCodabar},
        {"Code39Standard", S::bcCode39Standard},
        {"Code39Full", S::bcCode39Full},
        {"Code93Standard", S::bcCode93Standard},
        {"Code93Full", S::bcCode93Full},
        {"Code128", S::bcCode128},
        {"ACodabar", S::bcABCCodabar},
        {"25Datalogic", S::bc25Datalogic},
        {"25Interleaved", S::bc25Interleaved},
        {"25Matrix", S::bc25Matrix},
        {"25Industrial", S::bc25Industrial},
        {"25IATA", S::bc25IATA},
        {"25Invert", S::bc25Invert},
        {"ITF", S::bcITF},
        {"ISBN", S::bcISBN},
        {"ISSN", S::bcISSN},
        {"ISMN", S::bcISMN},
        {"UPCA", S::bcUPCA},
        {"UPCE0", S::bcUPCE0},
        {"UPCE1", S::bcUPCE1},
        {"UPCShipping", S::bcUPCShipping},
        {"JAN8", S::bcJAN8},
        {"JAN13", S::bcJAN13},
        {"MSIPlessey", S::bcMSIPlessey},
        {"PostNet", S::bcPostNet},
        {"OPC", S::bcOPC},
        {"Ean128", S::bcUccEan128},
        {"25Coop", S::bc25Coop},
        {"Code11", S::bcCode11},
        {"PZN", S::bcPZN},
        {"Code128A", S::bcCode128},
        {"Code128B", S::bcCode128},
        {"Code128C", S::bcCode128},
    };
    std::vector<BarcodeTypeEntry> entries;
    for (const auto& [caption, tip] : named)
        entries.push_back({QString::fromLatin1(caption), tip});
    // This entry comes after the table and has no Tip, so picking it leaves the block's Tip
    // unchanged. Its caption repeats the table's "JAN8".
    entries.push_back({QStringLiteral("JAN8"), std::nullopt});
    return entries;
}

} // namespace

std::vector<BarcodeTypeEntry> barcodeTypeEntries()
{
    std::vector<BarcodeTypeEntry> entries = allEntries();
    // An entry with a Tip stays only when packSymbologyDrawn accepts it; an entry without one
    // always stays.
    std::erase_if(entries, [](const BarcodeTypeEntry& e) { return e.tip && !packSymbologyDrawn(*e.tip); });
    return entries;
}

} // namespace kalvora::dialogs
