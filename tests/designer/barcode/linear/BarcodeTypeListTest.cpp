// The type lists of the two linear barcode dialogs, one row per entry: the entry chosen and
// confirmed stores its type in the design, and the dialog opened again shows the entry.

#include "DialogOnBlock.h"
#include "SavedDesign.h"
#include "model/barcode/blocks/Barkod1D.h"
#include "model/barcode/blocks/TYeniBarkod.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::properties;
using namespace kalvora::properties::testing;

namespace {

struct TypeRow {
    const char* name;
    DialogKind dialog;
    int entry;            // its place in the list
    const char* caption;  // what the entry reads
    const char* stored;   // Tip or Tipi in the saved design
    const char* reopened; // the entry the dialog shows again
    const char* source;
};

void PrintTo(const TypeRow& row, std::ostream* os)
{
    *os << row.name;
}

// The block before the dialog: a type its row does not set, so that every row shows its own
// effect (the entry that leaves Tip unchanged keeps a type no entry offers).
std::unique_ptr<Block> blockFor(const TypeRow& row)
{
    if (row.dialog == DialogKind::Barcode1D) {
        auto block = std::make_unique<Barkod1D>();
        block->Tip = TpsBarcodeSymbology::bcSCC14;
        return block;
    }
    auto block = std::make_unique<TYeniBarkod>();
    block->Tipi = QLatin1String(row.stored) == QLatin1String("tCODE11") ? TBarkodtipi::tCODE39 : TBarkodtipi::tCODE11;
    return block;
}

class BarcodeTypeList : public ::testing::TestWithParam<TypeRow> {};

TEST_P(BarcodeTypeList, EntryStoresItsTypeAndIsShownAgain)
{
    const TypeRow& row = GetParam();
    test::DialogOnBlock label(blockFor(row));
    const bool confirmed = label.run(row.dialog, [&](QDialog& d) {
        QComboBox* box = test::typeBox(d);
        ASSERT_NE(box, nullptr);
        ASSERT_LT(row.entry, box->count());
        EXPECT_EQ(box->itemText(row.entry), QString::fromLatin1(row.caption));
        box->setCurrentIndex(row.entry);
        click(d, QStringLiteral("&Tamam"));
    });
    ASSERT_TRUE(confirmed);
    const QByteArray property = row.dialog == DialogKind::Barcode1D ? "Tip" : "Tipi";
    EXPECT_EQ(kalvora::testing::savedWord(label.saved(), QStringLiteral("Barkod"), property),
              QString::fromLatin1(row.stored));
    QString shown;
    label.run(row.dialog, [&](QDialog& d) {
        shown = test::typeBox(d)->currentText();
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(shown, QString::fromLatin1(row.reopened));
}

constexpr const char* InOrder = "the list in its order";

std::vector<TypeRow> linearRows()
{
    const std::pair<const char*, const char*> named[] = {
        {"Ean8", "bcEan8"},
        {"Ean13", "bcEan13"},
        {"Codabar", "bcCodabar"},
        {"Code39Standard", "bcCode39Standard"},
        {"Code39Full", "bcCode39Full"},
        {"Code93Standard", "bcCode93Standard"},
        {"Code93Full", "bcCode93Full"},
        {"Code128", "bcCode128"},
        {"ACodabar", "bcABCCodabar"},
        {"25Datalogic", "bc25Datalogic"},
        {"25Interleaved", "bc25Interleaved"},
        {"25Matrix", "bc25Matrix"},
        {"25Industrial", "bc25Industrial"},
        {"25IATA", "bc25IATA"},
        {"ITF", "bcITF"}, // "25Invert" before it is left out: it cannot be drawn
        {"ISBN", "bcISBN"},
        {"ISSN", "bcISSN"},
        {"ISMN", "bcISMN"},
        {"UPCA", "bcUPCA"},
        {"UPCE0", "bcUPCE0"},
        {"UPCE1", "bcUPCE1"},
        {"UPCShipping", "bcUPCShipping"},
        {"JAN8", "bcJAN8"},
        {"JAN13", "bcJAN13"},
        {"MSIPlessey", "bcMSIPlessey"},
        {"PostNet", "bcPostNet"},
        {"Ean128", "bcUccEan128"}, // "OPC" before it and "25Coop" after it are left out
        {"Code11", "bcCode11"},
        {"PZN", "bcPZN"},
    };
    std::vector<TypeRow> rows;
    int entry = 0;
    for (const auto& [caption, stored] : named)
        rows.push_back({caption, DialogKind::Barcode1D, entry++, caption, stored, caption, InOrder});
    const char* const variants = "the Code 128 variants store plain Code 128";
    rows.push_back({"Code128A", DialogKind::Barcode1D, entry++, "Code128A", "bcCode128", "Code128", variants});
    rows.push_back({"Code128B", DialogKind::Barcode1D, entry++, "Code128B", "bcCode128", "Code128", variants});
    rows.push_back({"Code128C", DialogKind::Barcode1D, entry++, "Code128C", "bcCode128", "Code128", variants});
    // A type the list does not offer is shown by no entry and kept.
    rows.push_back({"SecondJAN8KeepsTheType", DialogKind::Barcode1D, entry++, "JAN8", "bcSCC14", "",
                    "the last entry leaves Tip unchanged"});
    return rows;
}

// EAN-8 and EAN-13 come first the other way round from the stored values; every other entry sets
// the value of its own place.
std::vector<TypeRow> newBarcodeRows()
{
    const std::pair<const char*, const char*> named[] = {
        {"EAN8", "tEAN8"},
        {"EAN13", "tEAN13"},
        {"CODE128", "tCODE128"},
        {"CODE128A", "tCODE128A"},
        {"CODE128B", "tCODE128B"},
        {"CODE128C", "tCODE128C"},
        {"CODE39", "tCODE39"},
        {"CODE39EXT", "tCODE39EXT"},
        {"CODE93", "tCODE93"},
        {"CODE93EXT", "tCODE93EXT"},
        {"CODABAR", "tCODABAR"},
        {"STANDARD2OF5", "tSTANDARD2OF5"},
        {"CODE11", "tCODE11"},
        {"INTERLEAVED2OF5", "tINTERLEAVED2OF5"},
        {"UPC2Digits", "tUPC2Digits"},
        {"UPC5Digits", "tUPC5Digits"},
        {"UPCA", "tUPCA"},
        {"UPCE", "tUPCE"},
        {"ITF14", "tITF14"},
        {"JAN8", "tJAN8"},
        {"JAN13", "tJAN13"},
    };
    std::vector<TypeRow> rows;
    int entry = 0;
    for (const auto& [caption, stored] : named) {
        const char* source = entry < 2 ? "EAN-8 and EAN-13 swapped against the stored order" : InOrder;
        rows.push_back({caption, DialogKind::NewBarcode, entry++, caption, stored, caption, source});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Barkod1D, BarcodeTypeList, ::testing::ValuesIn(linearRows()),
                         [](const ::testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(TYeniBarkod, BarcodeTypeList, ::testing::ValuesIn(newBarcodeRows()),
                         [](const ::testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.name); });

} // namespace
