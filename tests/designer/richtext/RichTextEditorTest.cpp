// "Zengin Yazı Editörü" on a rich-text block of the real main window: the tool bar acts on the
// selection, the position page on the block, and the block keeps the result as RTF.

#include "DialogDriver.h"
#include "PropertyWindowFixture.h"
#include "designer/richtext/RichTextEditor.h"
#include "model/text/ZenginYazi.h"
#include "model/text/rtf/RaisedText.h"
#include "model/text/rtf/RtfReader.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

using namespace kalvora;
using namespace kalvora::properties::testing;

namespace {

// Fixture whose tests open the block named "Zengin" in the property window and drive its dialog
// through helpers (block, open, control, chooseText, showTab, setNumber, click) that take captions
// exactly as the dialogs show them.
class RichTextEditorTest : public PropertyWindowFixture, public ::testing::Test {
protected:
    // dynamic_cast on a reference throws std::bad_cast rather than giving null, so a "Zengin"
    // block of another type stops the test at once.
    ZenginYazi& rich() { return dynamic_cast<ZenginYazi&>(block(QStringLiteral("Zengin"))); }

    // The block's rich text as read back from RichYazi.
    std::unique_ptr<QTextDocument> stored()
    {
        // A fresh document on each call means the checks see only what the block's stored RTF
        // yields, and nothing left over from the editor.
        auto document = std::make_unique<QTextDocument>();
        readRtf(rich().rtf(), *document);
        return document;
    }

    static void trigger(QDialog& d, const QString& text)
    {
        // Captions are compared exactly as they stand, and only the first action whose text
        // matches is triggered.
        for (QAction* action : d.findChildren<QAction*>()) {
            if (action->text() == text)
                return action->trigger();
        }
        // Reached only when no action has that text. ADD_FAILURE is non-fatal, so the test goes on
        // and reports the caption it could not find along with its other failures.
        ADD_FAILURE() << "no tool " << text.toStdString();
    }

    // Takes the dialog to be a richtext::TForm5 and reaches the edit widget through its editor()
    // accessor.
    static QTextEdit& editor(QDialog& d) { return *qobject_cast<richtext::TForm5*>(&d)->editor(); }

    // Types two paragraphs and selects the first word.
    static void typeAndSelect(QDialog& d)
    {
        QTextEdit& edit = editor(d);
        // Selecting all first makes the insert replace whatever the editor held, so every caller
        // starts from exactly these two paragraphs.
        edit.selectAll();
        edit.insertPlainText(QStringLiteral("Merhaba dünya"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("ikinci"));
        // A new cursor starts at position 0. Moving to EndOfWord with KeepAnchor selects "Merhaba"
        // (characters 0 to 7), which is the word the checks below expect to be formatted.
        QTextCursor cursor(edit.document());
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
    }
};

TEST_F(RichTextEditorTest, ToolBarFormatsTheSelectionAndTheBlockKeepsIt)
{
    open(QStringLiteral("Zengin"), Entry::DoubleClick, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zengin Yazı Editörü"));
        typeAndSelect(d);
        // Every tool up to "Increase indent" acts while "Merhaba" is still the selection.
        trigger(d, QStringLiteral("Bold"));
        trigger(d, QStringLiteral("Italic"));
        auto* size = qobject_cast<QComboBox*>(control(d, QStringLiteral("Yazı Boyutu")));
        ASSERT_NE(size, nullptr);
        chooseText(d, QStringLiteral("Yazı Boyutu"), QStringLiteral("20"));
        chooseText(d, QStringLiteral("Yazı Tipi"), QStringLiteral("DejaVu Sans"));
        trigger(d, QStringLiteral("Superscript"));
        trigger(d, QStringLiteral("Center"));
        trigger(d, QStringLiteral("Increase indent"));
        // A cursor at the start of the last block has no selection, so "Bullets" acts only on the
        // second paragraph, and the first keeps its centring and indent.
        QTextCursor second(editor(d).document()->lastBlock());
        editor(d).setTextCursor(second);
        trigger(d, QStringLiteral("Bullets"));
        showTab(d, QStringLiteral(" Pozisyon "));
        setNumber(d, QStringLiteral("X"), 12.5);
        setNumber(d, QStringLiteral("Genişlik"), 40);
        click(d, QStringLiteral("Sözcük Kaydır"));
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_DOUBLE_EQ(rich().Left(), 12.5);
    EXPECT_DOUBLE_EQ(rich().Width(), 40);
    // Comparing with a default ZenginYazi means the click must have moved the word-wrap flag off
    // its default value, whatever that value is.
    EXPECT_NE(rich().SozcukKaydir, ZenginYazi().SozcukKaydir);
    const auto document = stored();
    ASSERT_EQ(document->blockCount(), 2);
    const QTextBlock first = document->firstBlock();
    EXPECT_EQ(first.text(), QStringLiteral("Merhaba dünya"));
    // The vertical alignment bits are masked off, so only horizontal centring is compared.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 10);
    // A fragment ends where the formatting changes, so the first fragment holds only the formatted
    // "Merhaba" and not " dünya".
    const QTextCharFormat word = first.begin().fragment().charFormat();
    EXPECT_EQ(first.begin().fragment().text(), QStringLiteral("Merhaba"));
    EXPECT_EQ(word.fontWeight(), QFont::Bold);
    EXPECT_TRUE(word.fontItalic());
    EXPECT_DOUBLE_EQ(word.fontPointSize(), 20);
    EXPECT_EQ(word.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
    // Raising is stored in half-points. 40 twips is 2 points at 20 twips per point, which is 4
    // half-points.
    EXPECT_EQ(word.intProperty(RaisedHalfPoints), 4) << "raised by 40 twips";
    EXPECT_NE(document->lastBlock().textList(), nullptr) << "the second paragraph is a bullet";
}

// A size typed that is no number gives way to the selection's size.
TEST_F(RichTextEditorTest, TypedSizeThatIsNoNumberShowsTheSelectionsSize)
{
    QString shown;
    open(QStringLiteral("Zengin"), Entry::ContextMenu, [&](QDialog& d) {
        typeAndSelect(d);
        chooseText(d, QStringLiteral("Yazı Boyutu"), QStringLiteral("14"));
        auto* size = qobject_cast<QComboBox*>(control(d, QStringLiteral("Yazı Boyutu")));
        size->setEditText(QStringLiteral("büyük"));
        // setEditText alone does not emit textActivated, so the signal is raised by hand to make
        // the combo act on the typed text.
        emit size->textActivated(size->currentText());
        shown = size->currentText();
        click(d, QStringLiteral("&Vazgeç"));
    });
    // 14 was the size chosen for the selection just before, so the non-number falls back to it.
    EXPECT_EQ(shown, QStringLiteral("14"));
}

TEST_F(RichTextEditorTest, CancelKeepsTheStoredText)
{
    // Snapshot taken before the dialog opens. After "Vazgeç", the block must hold exactly this
    // text even though the editor's content was replaced.
    const QString before = rich().RichYazi;
    open(QStringLiteral("Zengin"), Entry::Toolbar, [](QDialog& d) {
        typeAndSelect(d);
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(rich().RichYazi, before);
}

} // namespace
