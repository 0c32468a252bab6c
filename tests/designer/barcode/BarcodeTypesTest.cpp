// The linear barcode dialog's type list: every type it offers draws its symbol (read back with
// zxing-cpp where it reads the symbology), and the types Barkod1D cannot draw are left out.

#include "SampleBlock.h"
#include "designer/barcode/BarcodeTypeEntries.h"
#include "model/barcode/blocks/PackBlockMessages.h"

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;

namespace {

// One offered type: the caption to look up, the value typed into the block, the expected reading,
// and the source of that reading, which is printed on failure.
struct TypeRow {
    const char* caption;
    const char* value;
    const char* read;   // what zxing-cpp reads; nullptr where it does not read the symbology
    const char* source; // where the expected reading comes from
};

// Finds the symbology behind a caption by a linear scan of barcodeTypeEntries. The first match
// wins, so for JAN8, which appears twice, the earlier entry is found and not the last one, whose
// tip is empty. Nullopt means the caption is not in the list, and the test reports that as a
// failure.
std::optional<TpsBarcodeSymbology> tipOf(const char* caption)
{
    for (const BarcodeTypeEntry& entry : barcodeTypeEntries()) {
        if (entry.caption == QLatin1String(caption))
            return entry.tip;
    }
    return std::nullopt;
}

class OfferedType : public ::testing::TestWithParam<TypeRow> {};

TEST_P(OfferedType, DrawsItsSymbol)
{
    const TypeRow& row = GetParam();
    const auto tip = tipOf(row.caption);
    ASSERT_TRUE(tip.has_value()) << row.caption << " is not offered";
    test::SampleLabel label;
    label.block->Tip = *tip;
    // BarkodYazi and EkranVeriText get the same value, as every test here sets them together
    // before drawing.
    label.block->BarkodYazi = QString::fromLatin1(row.value);
    label.block->EkranVeriText = label.block->BarkodYazi;
    const BlockSample sample = drawBlockSample(*label.block);
    // An empty error string means drawBlockSample produced a symbol and not an error.
    EXPECT_EQ(sample.error, QString()) << row.source;
    // Rows with a null read only check that drawing succeeds, since zxing-cpp cannot read those
    // symbologies.
    if (row.read) {
        EXPECT_EQ(test::readSample(sample.picture), row.read) << row.source;
    }
}

// Readings differ from typed values wherever the symbology adds characters. Examples are a check
// character (D for Code 39, 1 for ITF-14, 8 for Interleaved 2 of 5, plus a leading 0 to make the
// length even) and a '-' prefix with a check digit for PZN. The GS1-128 reading loses its
// parentheses. The name generator prefixes T, so every case name starts with a letter even for
// captions such as 25Datalogic.
INSTANTIATE_TEST_SUITE_P(
    Entries, OfferedType,
    ::testing::Values(
        TypeRow{"Ean8", "40329574", "40329574", "ISO/IEC 15420"},
        TypeRow{"Ean13", "8690123412341", "8690123412341", "ISO/IEC 15420"},
        TypeRow{"Codabar", "A40156B", "A40156B", "start and stop kept"},
        TypeRow{"Code39Standard", "KALVORA-42", "KALVORA-42D", "mod 43 check character D"},
        TypeRow{"Code39Full", "Kalvora42", "Kalvora428", "mod 43 over the full ASCII pairs"},
        TypeRow{"Code93Standard", "KALVORA42", "KALVORA42", "ISO/IEC 15417 family, C and K removed by the reader"},
        TypeRow{"Code93Full", "Kalvora42", "Kalvora42", "full ASCII Code 93"},
        TypeRow{"Code128", "Barkod123", "Barkod123", "ISO/IEC 15417"},
        TypeRow{"ACodabar", "A40156B", "A40156B", "ABC Codabar as Codabar"},
        TypeRow{"25Datalogic", "1234567", nullptr, "zint draws it; zxing-cpp reads no 2 of 5 Data Logic"},
        TypeRow{"25Interleaved", "12345670", "0123456708", "check digit 8, a leading 0 for even length"},
        TypeRow{"25Matrix", "1234567", nullptr, "zint draws it; zxing-cpp reads no Matrix 2 of 5"},
        TypeRow{"25Industrial", "1234567", nullptr, "zint draws it; zxing-cpp reads no Industrial 2 of 5"},
        TypeRow{"25IATA", "1234567", nullptr, "zint draws it; zxing-cpp reads no IATA 2 of 5"},
        TypeRow{"ITF", "1234567890123", "12345678901231", "ITF-14 with its GS1 check digit"},
        TypeRow{"ISBN", "9789750802942", "9789750802942", "ISBN-13 as EAN-13"},
        TypeRow{"ISSN", "977123456700", "9771234567003", "ISSN as EAN-13 with prefix 977"},
        TypeRow{"ISMN", "979012345678", "9790123456785", "ISMN as EAN-13 with prefix 979-0"},
        TypeRow{"UPCA", "04210000526", "042100005264", "ISO/IEC 15420 check digit"},
        TypeRow{"UPCE0", "0425261", "04252614", "number system 0"},
        TypeRow{"UPCE1", "1425261", "14252611", "number system 1"},
        TypeRow{"UPCShipping", "1234567890123", "12345678901231", "as ITF-14"},
        TypeRow{"JAN8", "49123456", "49123456", "JAN prefix 49"},
        TypeRow{"JAN13", "4990050220526", "4990050220526", "JAN prefix 49"},
        TypeRow{"MSIPlessey", "1234567", nullptr, "zint draws it; zxing-cpp reads no MSI"},
        TypeRow{"PostNet", "12345", nullptr, "zint draws it; zxing-cpp reads no POSTNET"},
        TypeRow{"Ean128", "(01)08690123412341", "0108690123412341", "GS1-128 element string"},
        TypeRow{"Code11", "1234", nullptr, "zint draws it; zxing-cpp reads no Code 11"},
        TypeRow{"PZN", "123456", "-01234562", "Code 39 with '-' and the PZN check digit"},
        TypeRow{"Code128A", "BARKOD", "BARKOD", "Code 128"}, TypeRow{"Code128B", "Barkod", "Barkod", "Code 128"},
        TypeRow{"Code128C", "123456", "123456", "Code 128"}),
    [](const ::testing::TestParamInfo<TypeRow>& info) { return "T" + std::string(info.param.caption); });

// Pins both the order and the contents of the offered list, including a second JAN8 at the end.
// That last entry has a caption but no symbology, which the final check confirms.
TEST(BarcodeTypeEntries, LeaveOutTheTypesBarkod1DCannotDrawAndKeepTheOrder)
{
    QStringList captions;
    for (const BarcodeTypeEntry& entry : barcodeTypeEntries())
        captions << entry.caption;
    EXPECT_EQ(captions.join(u' '),
              QStringLiteral("Ean8 Ean13 Codabar Code39Standard Code39Full Code93Standard Code93Full Code128 ACodabar "
                             "25Datalogic 25Interleaved 25Matrix 25Industrial 25IATA ITF ISBN ISSN ISMN UPCA UPCE0 "
                             "UPCE1 UPCShipping JAN8 JAN13 MSIPlessey PostNet Ean128 Code11 PZN Code128A Code128B "
                             "Code128C JAN8"));
    EXPECT_FALSE(barcodeTypeEntries().back().tip.has_value());
}

// Symbologies left out of the list. Drawing one must give packUnsupportedMessage instead of a
// symbol, which is why they are not offered.
class NotOffered : public ::testing::TestWithParam<TpsBarcodeSymbology> {};

TEST_P(NotOffered, WouldDrawTheErrorBox)
{
    test::SampleLabel label;
    label.block->Tip = GetParam();
    label.block->BarkodYazi = QStringLiteral("1234");
    label.block->EkranVeriText = label.block->BarkodYazi;
    EXPECT_EQ(drawBlockSample(*label.block).error, packUnsupportedMessage());
}

INSTANTIATE_TEST_SUITE_P(Types, NotOffered,
                         ::testing::Values(TpsBarcodeSymbology::bc25Invert, TpsBarcodeSymbology::bcOPC,
                                           TpsBarcodeSymbology::bc25Coop),
                         [](const ::testing::TestParamInfo<TpsBarcodeSymbology>& info) {
                             // Cases are named by the enum's integer value, since these types have
                             // no caption in the list.
                             return std::to_string(int(info.param));
                         });

} // namespace
