// Live GS1 checking: the element strings of the table with the message and position the memo
// shows, and the memo's underline and identifier list as a person types.

#include "designer/barcode/Gs1Memo.h"
#include "encoders/packresult/PackMessages.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::dialogs;
namespace msg = kalvora::encoders::pack::messages;

namespace {

// One element string with what checkGs1 must report. The position is 1-based, as the memo's "N.
// karakter" prefix shows, and 0 when the string is good. Elements counts the identifiers that
// parsed. expectedCheck is the check character computed for the first element.
struct Gs1Row {
    const char* name;
    const char* text;
    QString error; // empty for a good string
    int position;
    int elements;       // identifiers listed
    char expectedCheck; // of the first element, 0 for none
    const char* source;
};

// The explicit length means the message constant need not be null-terminated.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class Gs1Strings : public ::testing::TestWithParam<Gs1Row> {};

TEST_P(Gs1Strings, ShowTheMessageAtItsPosition)
{
    const Gs1Row& row = GetParam();
    const Gs1Check check = checkGs1(QString::fromUtf8(row.text));
    EXPECT_EQ(check.error, row.error) << row.source;
    EXPECT_EQ(check.position, row.position) << row.source;
    // ASSERT and not EXPECT, because front() below needs at least one element whenever
    // expectedCheck is set.
    ASSERT_EQ(int(check.elements.size()), row.elements) << row.source;
    if (row.expectedCheck) {
        EXPECT_EQ(check.elements.front().expectedCheck, QChar(row.expectedCheck)) << row.source;
    }
}

// Positions point at the failing character. For BadCheckDigit the 18th is the final GTIN digit:
// 0950600013435 weighted 3, 1 from the right sums to 78, so the check digit is 2, not 3. For
// UnknownAi, "(01)…352" takes 18 characters, so the "(" is 19th and the first identifier digit
// 20th. A wrong check digit still lists both elements, while a bad length lists none.
INSTANTIATE_TEST_SUITE_P(
    Table, Gs1Strings,
    ::testing::Values(
        Gs1Row{"Valid", "(01)09506000134352(10)ABC123", {}, 0, 2, '2', "GS1 GTIN check digit (mod 10, weights 3 1)"},
        Gs1Row{"ValidSscc", "(00)106141411234567897", {}, 0, 1, '7', "GS1 SSCC example, check digit 7"},
        Gs1Row{"UnknownAi", "(01)09506000134352(23)5", fromView(msg::kGs1AiNotFound), 20, 1, '2',
               "23 is in no row of our identifier table"},
        Gs1Row{"AiNotANumber", "(1A)5", fromView(msg::kGs1AiMustBeInteger), 2, 0, 0, "identifiers are digits"},
        Gs1Row{"WrongLength", "(01)0950600013435", QString::fromStdString(msg::gs1BadValueLength(14, 14)), 5, 0, 0,
               "GTIN has 14 digits"},
        Gs1Row{"LettersInGtin", "(01)0950600013435X", fromView(msg::kGs1ValueMustBeInteger), 5, 0, 0,
               "GTIN is numeric"},
        Gs1Row{"BadCheckDigit", "(01)09506000134353(10)ABC", gs1CheckDigitMessage(u'2'), 18, 2, '2',
               "GS1 GTIN check digit: 2, not 3"},
        Gs1Row{"BadSsccCheckDigit", "(00)106141411234567890", gs1CheckDigitMessage(u'7'), 22, 1, '7',
               "GS1 SSCC check digit: 7, not 0"},
        Gs1Row{"MissingBracket", "(01)09506000134352(10ABC", fromView(msg::kGs1Syntax), 19, 1, '2',
               "an identifier closes with ')'"},
        Gs1Row{"NoOpeningBracket", "01)09506000134352", fromView(msg::kGs1Syntax), 1, 0, 0,
               "an element string starts with '('"}),
    [](const ::testing::TestParamInfo<Gs1Row>& info) { return std::string(info.param.name); });

// Typing key by key makes the memo recheck after each character. The wrong digit at character 18
// is underlined as the 0-based selection 17 to 18, one character wide.
TEST(Gs1Memo, UnderlinesTheErrorAndListsTheIdentifiersAsItIsTyped)
{
    Gs1Memo memo;
    memo.show();
    QTest::keyClicks(memo.memo(), QStringLiteral("(01)09506000134353(10)AB"));
    ASSERT_EQ(memo.elements()->count(), 2);
    EXPECT_EQ(memo.elements()->item(0)->text(), QStringLiteral("(01) GTIN: 09506000134353  kontrol hanesi: 2"));
    EXPECT_EQ(memo.message()->text(), QStringLiteral("18. karakter: ") + gs1CheckDigitMessage(u'2'));
    const auto marks = memo.memo()->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks.front().cursor.selectionStart(), 17);
    EXPECT_EQ(marks.front().cursor.selectionEnd(), 18);

    // Home then 17 Right steps put the cursor before the 18th character, the wrong 3. Delete and
    // typing 2 correct it, after which the check passes and both the message and the underline
    // clear.
    QTest::keyClick(memo.memo(), Qt::Key_Home);
    for (int i = 0; i < 17; ++i)
        QTest::keyClick(memo.memo(), Qt::Key_Right);
    QTest::keyClick(memo.memo(), Qt::Key_Delete);
    QTest::keyClicks(memo.memo(), QStringLiteral("2"));
    EXPECT_TRUE(memo.check().ok());
    EXPECT_EQ(memo.message()->text(), QString());
    EXPECT_TRUE(memo.memo()->extraSelections().isEmpty());
}

} // namespace
