// "Formatlar": the example lists, the own pattern, the live example on a field's first value
// and what confirming writes into the block.

#include "designer/formula/FormatDialog.h"
#include "ConfigHome.h"
#include "ListClicks.h"
#include "SampleData.h"
#include "model/document/Block.h"
#include "model/fileformat/BlockClasses.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
using script::TFormatSekli;

namespace {

class TurkishLocale : public ::testing::Test {
protected:
    // Turkish number and date formatting (comma decimals, dot thousands, Turkish month names) is
    // what the expected strings are written in.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    // Restoring the C locale keeps this locale from leaking into later tests in the same process.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

script::Value date(int y, int m, int d)
{
    // The fixed time of 09:05:07 never shows, because none of the date patterns here has a time
    // field.
    return script::valueFromVariant(QVariant(QDateTime(QDate(y, m, d), QTime(9, 5, 7))));
}

struct PatternRow {
    // Also used as the generated test's name.
    const char* name;
    // Cast to TFormatSekli in the test, so the kind rows must follow the enum's order.
    int kind;          // row of the kind list
    int example;       // row of the example list
    // Only rows that choose "Diğer" type a pattern, and only for them is the own-pattern field
    // enabled.
    const char* typed; // into "Diğer Format: ", nullptr for none
    script::Value first;
    const char* pattern; // GFormat
    const char* shown;   // the live example
};

class FormatPatterns : public TurkishLocale, public ::testing::WithParamInterface<PatternRow> {};

TEST_P(FormatPatterns, TheChosenPatternFormatsTheFirstValue)
{
    const PatternRow& row = GetParam();
    // The dialog opens as plain text with no pattern and the row's first value, so every result
    // comes from the clicks and typing.
    TFORMATLA dialog(TFormatSekli::fmMetin, QString(), row.first);
    dialog.show();
    test::clickRow(dialog.kinds(), row.kind);
    test::clickRow(dialog.examples(), row.example);
    // The own-pattern field is enabled exactly when the chosen example is "Diğer", which the row
    // marks by having typed text.
    EXPECT_EQ(dialog.ownPattern()->isEnabled(), row.typed != nullptr);
    if (row.typed)
        QTest::keyClicks(dialog.ownPattern(), QString::fromUtf8(row.typed));
    EXPECT_EQ(dialog.kind(), TFormatSekli(row.kind));
    EXPECT_EQ(dialog.pattern(), QString::fromUtf8(row.pattern));
    EXPECT_EQ(dialog.example()->text(), QStringLiteral("Örnek: ") + QString::fromUtf8(row.shown));
}

// Examples: 1234.5 under "#,##0 TL" rounds to 1.235 TL, and an empty number pattern shows the
// value as the locale prints it, 12,5.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatPatterns,
    ::testing::Values(PatternRow{"MetinYok", 0, 0, nullptr, QStringLiteral("Elma"), "", "Elma"},
                      PatternRow{"SayiBinlik", 1, 0, nullptr, 1234.5, "#,##0.00", "1.234,50"},
                      PatternRow{"SayiTL", 1, 3, nullptr, 12.5, "#,##0.00 TL", "12,50 TL"},
                      PatternRow{"SayiTamTL", 1, 6, nullptr, 1234.5, "#,##0 TL", "1.235 TL"},
                      PatternRow{"SayiBos", 1, 7, nullptr, 12.5, "", "12,5"},
                      PatternRow{"SayiDiger", 1, 8, "0.000", 12.5, "0.000", "12,500"},
                      PatternRow{"TarihNoktali", 2, 0, nullptr, date(2026, 3, 9), "dd.MM.yyyy", "09.03.2026"},
                      PatternRow{"TarihUzun", 2, 2, nullptr, date(2026, 12, 14), "dd MMMM yyyy", "14 Aralık 2026"},
                      PatternRow{"TarihYil2", 2, 6, nullptr, date(2026, 12, 14), "yy", "26"},
                      PatternRow{"TarihDiger", 2, 12, "yyyy/MM", date(2026, 12, 14), "yyyy/MM", "2026.12"}),
    [](const ::testing::TestParamInfo<PatternRow>& info) { return std::string(info.param.name); });

TEST_F(TurkishLocale, FormatDialogListsTheExamplesOfEachKind)
{
    // A stored pattern that matches an example preselects its row, here row 3, the same row SayiTL
    // clicks.
    TFORMATLA dialog(TFormatSekli::fmSayi, QStringLiteral("#,##0.00 TL"), {});
    // Numbers have nine examples ending in "Diğer" at row 8; text has only "Yok"; dates have
    // thirteen with "Diğer" at row 12.
    ASSERT_EQ(dialog.examples()->count(), 9);
    EXPECT_EQ(dialog.examples()->currentRow(), 3);
    EXPECT_EQ(dialog.examples()->item(0)->text(), QStringLiteral("1.234.343,35"));
    EXPECT_EQ(dialog.examples()->item(8)->text(), QStringLiteral("Diğer"));
    test::clickRow(dialog.kinds(), 0);
    ASSERT_EQ(dialog.examples()->count(), 1);
    EXPECT_EQ(dialog.examples()->item(0)->text(), QStringLiteral("Yok"));
    test::clickRow(dialog.kinds(), 2);
    ASSERT_EQ(dialog.examples()->count(), 13);
    EXPECT_TRUE(dialog.examples()->item(6)->text().endsWith(QStringLiteral(" -Yıl 2 basamak")));
}

TEST_F(TurkishLocale, FormatDialogShowsAnOwnPatternUnderDiger)
{
    // A pattern that is not in the date list selects "Diğer" and puts the pattern into the
    // own-pattern field.
    TFORMATLA dialog(TFormatSekli::FmTarih, QStringLiteral("dd/MM"), {});
    EXPECT_EQ(dialog.examples()->currentRow(), 12);
    EXPECT_TRUE(dialog.ownPattern()->isEnabled());
    EXPECT_EQ(dialog.ownPattern()->text(), QStringLiteral("dd/MM"));
}

TEST_F(TurkishLocale, ConfirmingSetsTheBlocksFormatAndItsExampleShowsTheFieldsFirstValue)
{
    // ConfigHome and the sample data give the FIYAT field a first value, which the example shows
    // as 12,50 TL.
    test::ConfigHome home;
    PaperOptions paper;
    test::useSampleData(paper);
    std::unique_ptr<Block> block = findBlockClass("TextBlock")->create();
    block->DataVeri = true;
    block->DataVeriText = QStringLiteral("FIYAT");
    // The handler is registered before the modal dialog runs, and it clicks through the dialog
    // while it is shown.
    test::whenShown<TFORMATLA>([](TFORMATLA& dialog) {
        test::clickRow(dialog.kinds(), 1);
        test::clickRow(dialog.examples(), 3);
        EXPECT_EQ(dialog.example()->text(), QStringLiteral("Örnek: 12,50 TL"));
        test::clickButton(&dialog, QStringLiteral("Tamam"));
    });
    // A true result means the dialog was confirmed with "Tamam".
    ASSERT_TRUE(runFormatDialog(nullptr, *block, paper, test::sampleFolder));
    EXPECT_EQ(block->FormatSekli, TFormatSekli::fmSayi);
    EXPECT_EQ(block->GFormat, QStringLiteral("#,##0.00 TL"));
}

TEST_F(TurkishLocale, CancellingLeavesTheBlock)
{
    PaperOptions paper;
    std::unique_ptr<Block> block = findBlockClass("TextBlock")->create();
    block->GFormat = QStringLiteral("dd.MM.yyyy");
    block->FormatSekli = TFormatSekli::FmTarih;
    test::whenShown<TFORMATLA>([](TFORMATLA& dialog) {
        test::clickRow(dialog.kinds(), 1);
        // The kind is changed before cancelling, so the test shows that the changed choice is not
        // written back.
        test::clickButton(&dialog, QStringLiteral("Vazgeç"));
    });
    EXPECT_FALSE(runFormatDialog(nullptr, *block, paper));
    EXPECT_EQ(block->FormatSekli, TFormatSekli::FmTarih);
    EXPECT_EQ(block->GFormat, QStringLiteral("dd.MM.yyyy"));
}

} // namespace
