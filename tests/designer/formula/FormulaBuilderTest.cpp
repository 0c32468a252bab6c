// "Formül Yapıcı": typing, inserting from the lists, "Dene" with the first record of the
// sample data, and what confirming or cancelling returns.

#include "designer/formula/FormulaBuilder.h"
#include "designer/formula/FormulaHelp.h"
#include "ListClicks.h"
#include "SampleData.h"
#include "script/FormulaVocabulary.h"
#include "script/ScriptProgram.h"
#include "ConfigHome.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
using kalvora::test::clickButton;

namespace {

// Searches the whole tree, nested groups included, for an entry whose text matches exactly. It
// returns the first hit, or nullptr when none matches, so a test can pick an entry without knowing
// where its group sits.
QTreeWidgetItem* vocabularyItem(QTreeWidget* tree, const QString& entry)
{
    const auto found = tree->findItems(entry, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// One row of the "Dene" table: the gtest name suffix, the text typed into an empty memo, the
// expected result label and the expected cursor position.
struct TryRow {
    const char* name;
    const char* typed;
    const char* shown; // what "Dene" shows; nullptr: the expression's own error message
    int cursor;        // where "Dene" leaves the cursor after an error, -1 when it stays
};

class FormulaBuilderTry : public ::testing::TestWithParam<TryRow> {};

TEST_P(FormulaBuilderTry, ShowsTheValueWithTheFirstRecordOrTheError)
{
    const TryRow& row = GetParam();
    test::ConfigHome home;
    PaperOptions paper;
    test::useSampleData(paper);
    // The builder starts with an empty expression, so the memo holds only what keyClicks types.
    // The sample folder lets the relative data source in ConString be found.
    FormulaBuilder builder(QString(), paper, test::sampleFolder);
    builder.show();
    QTest::keyClicks(builder.memo(), QString::fromUtf8(row.typed));
    clickButton(&builder, QStringLiteral("Dene"));

    // For error rows the expected text comes from evaluating the same expression with an empty
    // ScriptContext, so the test follows the script engine's own message wording instead of fixing
    // it here.
    const script::ScriptContext noRecord;
    const QString expected =
        row.shown ? QString::fromUtf8(row.shown)
                  : script::ScriptProgram(QString::fromUtf8(row.typed)).evaluate(noRecord).error->message;
    EXPECT_EQ(builder.result()->text(), expected);
    // Worked example: "SOLDAN('AB', 1" is 14 characters long, so the missing parenthesis leaves
    // the cursor at 14, its end. In "1 + ? 2" the "?" is at index 4. Division by zero leaves the
    // cursor unchecked.
    if (row.cursor >= 0) {
        EXPECT_EQ(builder.memo()->textCursor().position(), row.cursor);
    }
}

// Values follow the first sample record. For example, FIYAT 12.5 * 2 gives 25, and the upper-cased
// AD "Elma" joined by '-' to KOD gives ELMA-8690123456782. Each row's name becomes the test's name
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Expressions, FormulaBuilderTry,
    ::testing::Values(TryRow{"Soldan", "SOLDAN('ABCDEF', 3)", "Sonuç: ABC", -1},
                      TryRow{"AlanIlkKayittan", "DATA.AD", "Sonuç: Elma", -1},
                      TryRow{"AlanlaHesap", "DATA.FIYAT * 2", "Sonuç: 25", -1},
                      TryRow{"BuyukHarfAlan", "BUYUKHARF(DATA.AD) + '-' + DATA.KOD", "Sonuç: ELMA-8690123456782", -1},
                      TryRow{"Sayac", "SAYAC(5, 2)", "Sonuç: 5", -1},
                      TryRow{"EksikParantez", "SOLDAN('AB', 1", nullptr, 14},
                      TryRow{"BilinmeyenKarakter", "1 + ? 2", nullptr, 4}, TryRow{"SifiraBolme", "1 / 0", nullptr, -1}),
    [](const ::testing::TestParamInfo<TryRow>& info) { return std::string(info.param.name); });

TEST(FormulaBuilder, InsertsAtTheCursorOverThePlaceholderAndReturnsTheConfirmedExpression)
{
    test::ConfigHome home;
    PaperOptions paper;
    test::useSampleData(paper);
    std::optional<QString> returned;
    // runFormulaBuilder blocks in the modal dialog until Tamam or Vazgeç, so the clicks are queued
    // with whenShown before that call and run from a timer once the dialog is visible.
    test::whenShown<FormulaBuilder>([](FormulaBuilder& builder) {
        builder.functions()->setCurrentItem(vocabularyItem(builder.functions(), QStringLiteral("BUYUKHARF(%s)")));
        clickButton(&builder, QStringLiteral("Ekle"));
        // After a function is inserted, its %s placeholder stays selected, so the next insertion
        // replaces it. That is why the result becomes BUYUKHARF(DATA.AD) rather than containing
        // %s.
        EXPECT_EQ(builder.memo()->textCursor().selectedText(), QStringLiteral("%s"));
        // Row 1 is AD because useSampleData lists the fields as KOD, AD, FIYAT, ADET.
        test::clickRow(builder.fields(), 1); // DATA.AD
        clickButton(&builder, QStringLiteral("Ekle"));
        clickButton(&builder, QStringLiteral("Dene"));
        EXPECT_EQ(builder.result()->text(), QStringLiteral("Sonuç: ELMA"));
        clickButton(&builder, QStringLiteral("Tamam"));
    });
    // The returned optional holds the memo text that Tamam confirmed.
    returned = runFormulaBuilder(nullptr, QString(), paper, test::sampleFolder);
    EXPECT_EQ(returned, QStringLiteral("BUYUKHARF(DATA.AD)"));
}

TEST(FormulaBuilder, CancellingReturnsNothing)
{
    PaperOptions paper;
    // No sample data is needed here. Cancelling must return nullopt, not the starting "#ETIKETNO"
    // and not the edited text with " + 1".
    test::whenShown<FormulaBuilder>([](FormulaBuilder& builder) {
        QTest::keyClicks(builder.memo(), QStringLiteral(" + 1"));
        clickButton(&builder, QStringLiteral("Vazgeç"));
    });
    EXPECT_EQ(runFormulaBuilder(nullptr, QStringLiteral("#ETIKETNO"), paper), std::nullopt);
}

TEST(FormulaBuilder, OffersNoFieldsWhenTheDesignUsesNoData)
{
    PaperOptions paper;
    paper.Alanlar.lines = {QStringLiteral("KOD")};
    // DataKullan is left false, so even though Alanlar names KOD, the field list is empty and
    // disabled. "Dene" then shows DATA.KOD as literal text instead of a record value.
    FormulaBuilder builder(QStringLiteral("DATA.KOD"), paper, {});
    EXPECT_EQ(builder.fields()->count(), 0);
    EXPECT_FALSE(builder.fields()->isEnabled());
    clickButton(&builder, QStringLiteral("Dene"));
    EXPECT_EQ(builder.result()->text(), QStringLiteral("Sonuç: DATA.KOD"));
}

TEST(FormulaBuilder, EveryEntryOfTheVocabularyHasItsHelpLine)
{
    // Walks every entry of every vocabulary group. A missing help line fails and names the entry.
    for (const script::VocabularyGroup& group : script::formulaVocabulary()) {
        for (const QString& entry : group.entries)
            EXPECT_FALSE(formulaHelp(entry).isEmpty()) << entry.toStdString();
    }
}

} // namespace
