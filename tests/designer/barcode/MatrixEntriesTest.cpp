// The entry lists of the 2D barcode dialogs: each entry chosen and confirmed, and the value the
// design file then holds (the Data Matrix size, which the file does not hold, on the block).

#include "OneBlockDialog.h"
#include "SavedDesign.h"

#include "model/barcode/blocks/BarkodDatamatrix.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

using namespace kalvora;
using namespace kalvora::dialogs::testing;

namespace {

// One list entry: the block class to open, the control's label and entry to choose, the saved
// property to read, the value it must hold, and the source shown on failure.
struct EntryRow {
    std::string name;
    const char* className;
    QString control;
    QString entry;
    QByteArray property; // empty: the block's unsaved Data Matrix size
    QString stored;
    const char* source;
};

using Pairs = std::vector<std::pair<const char*, const char*>>;

// One row per entry of a list.
void addRows(std::vector<EntryRow>& rows, const char* table, const char* className, const char* control,
             const char* property, const Pairs& pairs, const char* source)
{
    // Case names are the table name, '_', then the entry with each non-alphanumeric character
    // turned into '_'. For example, Auto in DmMode gives DmMode_Auto. The table prefix keeps names
    // unique where lists share entries such as Auto or C40.
    for (const auto& [entry, stored] : pairs) {
        std::string name = std::string(table) + "_";
        for (const char* c = entry; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        rows.push_back({name, className, QString::fromUtf8(control), QString::fromLatin1(entry), QByteArray(property),
                        QString::fromLatin1(stored), source});
    }
}

// Each Data Matrix size entry with the number the block holds for it: 0 for pfAuto, then 1 to 30.
const Pairs Sizes = {{"pfAuto", "0"},     {"pf10X10", "1"},    {"pf12X12", "2"},    {"pf14X14", "3"},
                     {"pf16X16", "4"},    {"pf18X18", "5"},    {"pf20X20", "6"},    {"pf22X22", "7"},
                     {"pf24X24", "8"},    {"pf26X26", "9"},    {"pf32X32", "10"},   {"pf36X36", "11"},
                     {"pf40X40", "12"},   {"pf44X44", "13"},   {"pf48X48", "14"},   {"pf52X52", "15"},
                     {"pf64X64", "16"},   {"pf72X72", "17"},   {"pf80X80", "18"},   {"pf88X88", "19"},
                     {"pf96X96", "20"},   {"pf104X104", "21"}, {"pf120X120", "22"}, {"pf132X132", "23"},
                     {"pf144X144", "24"}, {"pf8X18", "25"},    {"pf8X32", "26"},    {"pf12X26", "27"},
                     {"pf12X36", "28"},   {"pf16X36", "29"},   {"pf16X48", "30"}};

std::vector<EntryRow> entryRows()
{
    std::vector<EntryRow> rows;
    addRows(rows, "DmFormat", "BarkodDatamatrix", "Format", "", Sizes,
            "ISO/IEC 16022 Table 7 order, zint's option_2 size numbers 1-30");
    // The GS1 class stores names instead of numbers. They are paired with Sizes by index, so both
    // lists must keep the same order and length, 31 each.
    Pairs gs1Sizes;
    const char* versions[] = {
        "psDMAutomatic", "psDM10x10", "psDM12x12", "psDM14x14", "psDM16x16", "psDM18x18", "psDM20x20",   "psDM22x22",
        "psDM24x24",     "psDM26x26", "psDM32x32", "psDM36x36", "psDM40x40", "psDM44x44", "psDM48x48",   "psDM52x52",
        "psDM64x64",     "psDM72x72", "psDM80x80", "psDM88x88", "psDM96x96", "ps104x104", "psDM120x120", "psDM132x132",
        "psDM144x144",   "psDM8x18",  "psDM8x32",  "psDM12x26", "psDM12x36", "psDM16x36", "psDm16x48"};
    for (std::size_t i = 0; i < Sizes.size(); ++i)
        gs1Sizes.emplace_back(Sizes[i].first, versions[i]);
    addRows(rows, "Gs1Format", "Gs1Datamatrix", "Format", "Format", gs1Sizes, "TpsDataMatrixVersion, same order");
    addRows(rows, "DmMode", "BarkodDatamatrix", "Mode", "Mode",
            {{"Auto", "mdAuto"}, {"Ascii", "mdAscii"}, {"C40", "mdC40"}, {"Text", "mdText"}, {"Base256", "mdBase256"}},
            "enumMode, same order");
    addRows(rows, "Gs1Mode", "Gs1Datamatrix", "Mode", "Mode",
            {{"Auto", "dmeAutomatic"},
             {"Ascii", "dmeASCII"},
             {"Binary", "dmeBinary"},
             {"EDIFACT", "dmeEDIFACT"},
             {"Text", "dmeText"},
             {"X12", "dmeX12"},
             {"C40", "dmeC40"}},
            "TpsDataMatrixEncoding, same order");
    addRows(
        rows, "Fnc1Input", "Gs1Datamatrix", "FNC1 Giriş Tipi", "Fnc1GirisTipi",
        {{"Separators", "gs1Separators"}, {"Percent", "gs1Percent"}, {"Classic", "gs1Classic"}, {"Tilde", "gs1Tilde"}},
        "TpsFNC1InputType, same order");
    addRows(rows, "Fnc1Type", "Gs1Datamatrix", "FNC1 Tipi", "Fnc1Tipi",
            {{"None", "fnc1None"},
             {"FirstPosition", "fnc1FirstPosition"},
             {"SecondPosition", "fnc1SecondPosition"},
             {"GS1", "fnc1GS1"}},
            "TpsFNC1Type, same order");
    addRows(rows, "QrLevel", "qrcode", "Level", "Level",
            {{"L", "QrEccLevelL"}, {"M", "QrEccLevelM"}, {"Q", "QrEccLevelQ"}, {"H", "QrEccLevelH"}},
            "TpsQrEccLevel, same order");
    addRows(rows, "QrMode", "qrcode", "Mode", "Mode",
            {{"Automatic", "QrAutomatic"},
             {"Numeric", "QrNumeric"},
             {"Alphanumeric", "QrAlphanumeric"},
             {"Bytes", "QrBytes"},
             {"Kanji", "QrKanji"}},
            "TpsQrMode, same order");
    // AutoEC comes first, then Error0 to Error8 are paired by index.
    Pairs errorLevels = {{"AutoEC", "psPDF417AutoEC"}};
    const char* levels[] = {"Error0", "Error1", "Error2", "Error3", "Error4", "Error5", "Error6", "Error7", "Error8"};
    const char* levelValues[] = {"psPDF417Error0", "psPDF417Error1", "psPDF417Error2",
                                 "psPDF417Error3", "psPDF417Error4", "psPDF417Error5",
                                 "psPDF417Error6", "psPDF417Error7", "psPDF417Error8"};
    for (int i = 0; i < 9; ++i)
        errorLevels.emplace_back(levels[i], levelValues[i]);
    addRows(rows, "Pdf417Hata", "BarkodPDF417", "Hata Kont.", "Hata", errorLevels,
            "TpsPDF417ErrorCorrection, same order");
    addRows(rows, "Pdf417Mode", "BarkodPDF417", "Mode", "Mode",
            {{"Alphanumeric", "psPDF417Alphanumeric"},
             {"Binary", "psPDF417Binary"},
             {"BinaryHex", "psPDF417BinaryHex"},
             {"Numeric", "psPDF417Numeric"},
             {"AutoCode", "psPDF417AutoCode"}},
            "TpsPDF417Mode, same order");
    addRows(rows, "Pdf417Kind", "BarkodPDF417", "Türü:", "Kind",
            {{"Standard", "pkStandard"}, {"Truncated", "pkTruncated"}, {"Micro", "pkMicro"}},
            "TpsPDF417Kind, same order");
    return rows;
}

class EntryLists : public ::testing::TestWithParam<EntryRow> {};

TEST_P(EntryLists, StoreTheEntrysValue)
{
    const EntryRow& row = GetParam();
    OneBlockDialog one(row.className);
    const bool confirmed = one.edit([&row](QDialog& dialog) {
        properties::testing::chooseText(dialog, row.control, row.entry);
        properties::testing::click(dialog, QStringLiteral("&Tamam"));
    });
    ASSERT_TRUE(confirmed);
    // An empty property marks the Data Matrix size, read from the block because the file does not
    // hold it.
    if (row.property.isEmpty()) {
        EXPECT_EQ(QString::number(dynamic_cast<BarkodDatamatrix&>(*one.block).sizeFormat), row.stored) << row.source;
        return;
    }
    // The writer leaves out a value equal to the class's default: the file then means the default.
    const PropertyInfo* property = one.block->classInfo().find(row.property);
    ASSERT_NE(property, nullptr);
    // The enum name of the class default, used only when the file leaves the property out.
    const std::string_view fallback = property->enumInfo->name(int(property->defaultOrdinal));
    // For an UnlessDefault property, a missing value means the default's name. For any other,
    // missing gives an empty string, which matches no row and fails the test.
    const QString read = kalvora::testing::savedWord(one.saved(), QStringLiteral("B"), row.property)
                             .value_or(property->when == WriteWhen::UnlessDefault
                                           ? QString::fromLatin1(fallback.data(), qsizetype(fallback.size()))
                                           : QString());
    EXPECT_EQ(read, row.stored) << row.source;
}

INSTANTIATE_TEST_SUITE_P(Table, EntryLists, ::testing::ValuesIn(entryRows()),
                         [](const ::testing::TestParamInfo<EntryRow>& info) { return info.param.name; });

// A QR symbol has the mask patterns 0 to 7; the encoder refuses an eighth, so the field stops at 7.
TEST(QrMaskField, OffersTheEightPatternsOnly)
{
    OneBlockDialog one("qrcode");
    one.edit([](QDialog& dialog) {
        // One past the last pattern. The saved 7 shows the field ends at 7 instead of passing 8
        // on.
        properties::testing::setNumber(dialog, QStringLiteral("Mask"), 8);
        properties::testing::click(dialog, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(kalvora::testing::savedReal(one.saved(), QStringLiteral("B"), "Mask"), 7);
}

} // namespace
