// Live GS1 checking in the GS1 Data Matrix dialog: element strings typed into the dialog's memo
// and what the dialog shows for each (the identifiers with their names, the message with its
// position, the error underlined, the sample's own reason), and the string kept on confirming.

#include "OneBlockDialog.h"
#include "SavedDesign.h"

#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/Gs1DataMatrixProperties.h"
#include "designer/barcode/Gs1Memo.h"
#include "encoders/packresult/PackMessages.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
using namespace kalvora::dialogs::testing;
namespace msg = kalvora::encoders::pack::messages;

namespace {

struct Gs1DialogRow {
    const char* name;
    const char* typed;
    QString message;   // as shown under the identifiers; empty for a good string
    int underlinedAt;  // 0-based start of the underline, -1 for none
    QString firstLine; // the first identifier as listed, empty for none
    bool sampleFails;  // the encoder refuses the string too
    const char* source;
};

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString at(int position, const QString& message)
{
    return QStringLiteral("%1. karakter: %2").arg(position).arg(message);
}

const QString Gtin = QStringLiteral("(01) GTIN: 09506000134352  kontrol hanesi: 2");

class Gs1DialogStrings : public ::testing::TestWithParam<Gs1DialogRow> {};

TEST_P(Gs1DialogStrings, ShowTheIdentifiersAndTheErrorWhereItStands)
{
    const Gs1DialogRow& row = GetParam();
    OneBlockDialog one("Gs1Datamatrix");
    const bool confirmed = one.edit([&row](QDialog& dialog) {
        auto& gs1 = *static_cast<Gs1DataMatrixProperties&>(dialog).gs1Memo();
        properties::testing::showTab(dialog, QStringLiteral(" Kaynak "));
        ASSERT_TRUE(gs1.isVisible());
        gs1.memo()->clear();
        QTest::keyClicks(gs1.memo(), QString::fromLatin1(row.typed));
        EXPECT_EQ(gs1.message()->text(), row.message) << row.source;
        const auto marks = gs1.memo()->extraSelections();
        EXPECT_EQ(marks.isEmpty() ? -1 : marks.front().cursor.selectionStart(), row.underlinedAt) << row.source;
        EXPECT_EQ(gs1.elements()->count() ? gs1.elements()->item(0)->text() : QString(), row.firstLine);
        const QLabel* reason = static_cast<Gs1DataMatrixProperties&>(dialog).sample()->errorLabel();
        EXPECT_EQ(reason->isVisible(), row.sampleFails) << reason->text().toStdString();
        properties::testing::click(dialog, QStringLiteral("&Tamam"));
    });
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(kalvora::testing::savedWord(one.saved(), QStringLiteral("B"), "BarkodYazi"),
              QString::fromLatin1(row.typed));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Gs1DialogStrings,
    ::testing::Values(
        Gs1DialogRow{
            "Valid", "(01)09506000134352(10)ABC123", {}, -1, Gtin, false, "GS1 GTIN-14 example with check digit 2"},
        Gs1DialogRow{"UnknownAi", "(01)09506000134352(23)5", at(20, fromView(msg::kGs1AiNotFound)), 19, Gtin, true,
                     "23 is in no row of the GS1 identifier table"},
        Gs1DialogRow{"WrongLength",
                     "(01)0950600013435",
                     at(5, QString::fromStdString(msg::gs1BadValueLength(14, 14))),
                     4,
                     {},
                     true,
                     "GTIN (01) has exactly 14 digits"},
        Gs1DialogRow{"BadCheckDigit", "(01)09506000134353(10)ABC", at(18, gs1CheckDigitMessage(u'2')), 17,
                     QStringLiteral("(01) GTIN: 09506000134353  kontrol hanesi: 2"), false,
                     "mod 10 with weights 3 and 1 gives 2, not 3"},
        Gs1DialogRow{"MissingSeparator", "(01)09506000134352(10ABC", at(19, fromView(msg::kGs1Syntax)), 18, Gtin, true,
                     "an identifier closes with ')' before its data"}),
    [](const ::testing::TestParamInfo<Gs1DialogRow>& info) { return std::string(info.param.name); });

// The GS1 memo reads the "(AI)data" form only; another input form is typed into the plain memo.
TEST(Gs1Dialog, OtherInputFormsUseThePlainMemo)
{
    OneBlockDialog one("Gs1Datamatrix");
    one.edit([](QDialog& dialog) {
        auto& gs1 = *static_cast<Gs1DataMatrixProperties&>(dialog).gs1Memo();
        properties::testing::showTab(dialog, QStringLiteral(" Kaynak "));
        auto* plain = qobject_cast<QPlainTextEdit*>(properties::testing::control(dialog, QStringLiteral("Yazı")));
        EXPECT_TRUE(gs1.isVisible());
        EXPECT_FALSE(plain->isVisible());
        properties::testing::chooseText(dialog, QStringLiteral("FNC1 Giriş Tipi"), QStringLiteral("Tilde"));
        EXPECT_FALSE(gs1.isVisible());
        EXPECT_TRUE(plain->isVisible());
        EXPECT_EQ(plain->toPlainText(), QStringLiteral("(01)08680364066519"));
        properties::testing::click(dialog, QStringLiteral("Script"));
        EXPECT_TRUE(plain->isVisible());
        properties::testing::click(dialog, QStringLiteral("&Vazgeç"));
    });
}

} // namespace
