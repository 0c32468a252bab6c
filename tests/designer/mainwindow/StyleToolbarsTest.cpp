// The text and colour toolbar, the stroke and fill pickers and "Ek Özellikler" on the real main
// window: a block is focused by a click, each control is used as a person uses it, and the saved
// design holds the outcome.

#include "SavedDesign.h"
#include "ShellTestSupport.h"
#include "designer/dialogs/ExtraPropertiesDialog.h"
#include "designer/dialogs/PatternGrid.h"
#include "designer/mainwindow/DefaultLabel.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ModalDriver.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"
#include "surface/pickers/ColorButton.h"
#include "surface/pickers/FontList.h"
#include "surface/pickers/StyleBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// "Kutu" (caption "KutuYazi") with a pattern 9 fill, and "Bos", a second rectangle.
void writeDesign(const QString& path)
{
    // The x position is chosen from the child count after each add: while the new rectangle is the
    // only child the count is 1 and x is 5, for any later one x is 45; child(0) is taken as Kutu
    // below, which relies on the root being empty before the loop.
    std::unique_ptr<BlockDocument> doc = makeDefaultLabel();
    for (const char* name : {"Kutu", "Bos"}) {
        doc->root().AddBlock(findBlockClass("Rect")->create());
        // The block that was just added is the last child of the root.
        Block& rect = *doc->root().child(doc->root().childCount() - 1);
        rect.setBlockName(QString::fromLatin1(name));
        rect.SetBounds(doc->root().childCount() == 1 ? 5 : 45, 10, 25, 12, 0, false);
    }
    Block& kutu = *doc->root().child(0);
    kutu.caption()->setBlockName(QStringLiteral("KutuYazi"));
    // A pattern fill is stored so that focusing the block shows pattern 9 in the fill box.
    kutu.Fill.Style = FillStyleType::FillPattern;
    kutu.Fill.Pattern = FillPatternType::Percent25; // pattern 9
    // ASSERT inside a helper returns only from this function, so the caller in SetUp goes on to
    // open the path.
    ASSERT_TRUE(fileformat::SaveToTextFile(*doc, path));
}

class StyleToolbarsTest : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    // Members are initialised in the order they are declared, so shell and answers already exist
    // when the window takes its environment and prompts from them.
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());
    QString path = shell.dir.filePath(QStringLiteral("stiller.bed"));

    void SetUp() override
    {
        writeDesign(path);
        window->OpenDesign(path, OpenVariant::StartScreen);
        window->show();
        // Mouse clicks and focus changes below need an active window; the test stops here if the
        // window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    Block& block(int index) { return *window->document()->root().child(index); }

    void focus(int index)
    {
        const Block& b = block(index);
        // The click goes to the centre of the block's bounds, turned from world coordinates into
        // viewport pixels.
        const QPointF middle = b.GetBounds().center();
        const QPoint at = window->view().WorldToClient(middle.x(), middle.y());
        QTest::mouseClick(window->view().viewport(), Qt::LeftButton, {}, at);
        // The focused block must be this exact object; if the click lands on something else,
        // focus() stops with a fatal failure.
        ASSERT_EQ(window->view().FocusedBlock(), &b);
    }

    QByteArray saved()
    {
        // The design is saved and `path` is read back; a file that cannot be read gives an empty
        // array, so the lookups that follow fail instead of reading stale text.
        EXPECT_TRUE(window->saveDesign());
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The first child of type T anywhere under the window; each picker class is looked up this
    // way, so each is taken to appear once.
    template <class T> T* picker() { return window->findChild<T*>(); }

    QAction* textAction(const QString& text, int occurrence = 0)
    {
        for (QAction* a : window->findChild<QToolBar*>(QStringLiteral("yaziBar"))->actions()) {
            // `occurrence` counts down on each action whose text matches, so 0 returns the first
            // such action and 1 the second; if no action matches, the result is null.
            if (a->text() == text && occurrence-- == 0)
                return a;
        }
        return nullptr;
    }

    ColorButton* colorButton(const QString& caption)
    {
        // Colour buttons are told apart by their accessible names, the captions used in the tests.
        for (ColorButton* b : window->findChildren<ColorButton*>()) {
            if (b->accessibleName() == caption)
                return b;
        }
        return nullptr;
    }

    // Picks a standard colour from the button's drop-down.
    static void pickColor(ColorButton& button, const QColor& color)
    {
        // The swatches are matched on the colour's #rrggbb name; for red that is "#ff0000".
        for (QToolButton* swatch : button.menu()->findChildren<QToolButton*>()) {
            if (swatch->accessibleName() == color.name())
                return swatch->click();
        }
        // FAIL records a fatal failure but only leaves this helper, so the calling test keeps
        // running.
        FAIL() << "no swatch " << color.name().toStdString();
    }

    static void choose(TbeCustomBox& box, int entry)
    {
        // QComboBox emits activated only on user interaction, never on setCurrentIndex, so the
        // signal is sent by hand, just as a user's pick would send it.
        box.setCurrentIndex(entry);
        emit box.activated(entry);
    }
};

TEST_F(StyleToolbarsTest, WithoutFocusedBlockTheControlsAreDisabled)
{
    // With nothing focused, the stroke, colour and text controls are all disabled; one click on a
    // block enables them.
    EXPECT_FALSE(picker<TbeStrokeWidthBox>()->isEnabled());
    EXPECT_FALSE(colorButton(QStringLiteral("cerceve"))->isEnabled());
    EXPECT_FALSE(textAction(QStringLiteral("Koyu (Bold)"))->isEnabled());
    focus(0);
    EXPECT_TRUE(picker<TbeStrokeWidthBox>()->isEnabled());
    EXPECT_TRUE(colorButton(QStringLiteral("Yazı Rengi"))->isEnabled());
    EXPECT_TRUE(textAction(QStringLiteral("Koyu (Bold)"))->isEnabled());
}

TEST_F(StyleToolbarsTest, PickersWriteTheFocusedBlockAndShowItsValues)
{
    focus(0);
    // The fill box holds two entries before the patterns, so pattern 9 is at index 2 + 9 = 11.
    EXPECT_EQ(picker<TbeFillStyleBox>()->currentIndex(), 2 + 9) << "pattern 9 is shown";
    choose(*picker<TbeStrokeWidthBox>(), 7); // 2 pt
    choose(*picker<TbeStrokeCapBox>(), int(LineCapType::CapArraow));
    choose(*picker<TbeStrokePatternBox>(), int(LinePatternType::LinePaternDash));
    choose(*picker<TbeStrokeAlphaBox>(), 3); // 70 %
    choose(*picker<TbeFillAlphaBox>(), 5);   // 50 %
    choose(*picker<TbeFillStyleBox>(), 57);  // gradient at 45°
    const QByteArray text = saved();
    const QString kutu = QStringLiteral("Kutu");
    // 2 pt is saved in millimetres: 2 x 25.4 / 72 = 0.70556 mm.
    EXPECT_NEAR(*kalvora::testing::savedReal(text, kutu, "Stroke.Width"), 2 * 25.4 / 72, 1e-5);
    EXPECT_EQ(kalvora::testing::savedWord(text, kutu, "Stroke.Cap"), QStringLiteral("CapArraow"));
    EXPECT_EQ(kalvora::testing::savedWord(text, kutu, "Stroke.Pattern"), QStringLiteral("LinePaternDash"));
    // The alpha entries are saved as 0–255 values: 178 for the 70% entry and 128 for the 50%
    // entry.
    EXPECT_EQ(kalvora::testing::savedReal(text, kutu, "Stroke.Alpha"), 178);
    EXPECT_EQ(kalvora::testing::savedReal(text, kutu, "Fill.Alpha"), 128);
    EXPECT_EQ(kalvora::testing::savedWord(text, kutu, "Fill.Style"), QStringLiteral("FillLinearGradient"));
    EXPECT_EQ(kalvora::testing::savedReal(text, kutu, "Fill.GradientAngle"), 45);
    // Bos was never focused, so it keeps full opacity; the pickers change only the focused block.
    EXPECT_EQ(kalvora::testing::savedReal(text, QStringLiteral("Bos"), "Stroke.Alpha"), 255);

    // Moving the focus reloads the pickers from the newly focused block: Bos shows 100, and back
    // on Kutu the 70 and 2.00 entered above come back.
    focus(1);
    EXPECT_EQ(picker<TbeStrokeAlphaBox>()->currentText(), QStringLiteral("100"));
    focus(0);
    EXPECT_EQ(picker<TbeStrokeAlphaBox>()->currentText(), QStringLiteral("70"));
    EXPECT_EQ(picker<TbeStrokeWidthBox>()->currentText(), QStringLiteral("2.00"));
}

TEST_F(StyleToolbarsTest, TextToolbarWritesTheCaption)
{
    focus(0);
    textAction(QStringLiteral("Koyu (Bold)"))->trigger();
    textAction(QStringLiteral("Üstü Çizili"))->trigger();
    textAction(QStringLiteral("Sağa Daya"))->trigger();
    textAction(QStringLiteral("Alta Daya"))->trigger();
    // This starts as the first direct combo box of the toolbar, and the loop below replaces it
    // with the one whose accessible name is the size caption when there is one.
    auto* size = window->findChild<QToolBar*>(QStringLiteral("yaziBar"))
                     ->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QComboBox* box : window->findChild<QToolBar*>(QStringLiteral("yaziBar"))->findChildren<QComboBox*>()) {
        if (box->accessibleName() == QStringLiteral("Yazı Boyu (mm)"))
            size = box;
    }
    // The value is typed and committed with Return, as a person enters it, rather than being set
    // through an index.
    size->lineEdit()->setText(QStringLiteral("14"));
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    auto* fonts = picker<TGdiplusFontList>();
    // The check needs the DejaVu Sans font to be installed; without it the test stops here.
    const int dejavu = fonts->findText(QStringLiteral("DejaVu Sans"));
    ASSERT_GE(dejavu, 0);
    fonts->setCurrentIndex(dejavu);
    // Setting the index does not emit textActivated, so it is emitted by hand with the chosen
    // family.
    emit fonts->textActivated(fonts->currentText());
    pickColor(*colorButton(QStringLiteral("Yazı Rengi")), QColor(255, 0, 0));

    const QByteArray text = saved();
    const QString caption = QStringLiteral("KutuYazi");
    // The saved style list keeps Regular next to the two styles that were switched on.
    EXPECT_EQ(kalvora::testing::savedWord(text, caption, "FontStyle"),
              QStringLiteral("TextFontStyleRegular, TextFontStyleBold, TextFontStyleStrikeout"));
    // Both alignment actions save as TextAlignFar, one horizontally and one vertically.
    EXPECT_EQ(kalvora::testing::savedWord(text, caption, "TextAlign"), QStringLiteral("TextAlignFar"));
    EXPECT_EQ(kalvora::testing::savedWord(text, caption, "VerticalTextAlign"), QStringLiteral("TextAlignFar"));
    EXPECT_EQ(kalvora::testing::savedReal(text, caption, "FontSize"), 14);
    EXPECT_EQ(kalvora::testing::savedWord(text, caption, "FontFamily"), QStringLiteral("DejaVu Sans"));
    // The caption's colour is red with full alpha, 0xFFFF0000, saved as a signed 32-bit number, so
    // the expected value is -65536.
    EXPECT_EQ(kalvora::testing::savedReal(text, caption, "Fill.Color"), double(std::int32_t(0xFFFF0000u)));

    // The toggle states follow the focus: off on Bos, back on when Kutu is focused again.
    focus(1);
    EXPECT_FALSE(textAction(QStringLiteral("Koyu (Bold)"))->isChecked());
    EXPECT_FALSE(textAction(QStringLiteral("Sağa Daya"))->isChecked());
    focus(0);
    EXPECT_TRUE(textAction(QStringLiteral("Koyu (Bold)"))->isChecked());
    EXPECT_TRUE(textAction(QStringLiteral("Sağa Daya"))->isChecked());
    EXPECT_EQ(size->currentText(), QStringLiteral("14"));
    EXPECT_EQ(fonts->currentText(), QStringLiteral("DejaVu Sans"));
}

TEST_F(StyleToolbarsTest, ColourButtonsKeepTheStylesOpacity)
{
    focus(0);
    // Entry 3 is alpha 178, 0xB2 in hex.
    choose(*picker<TbeStrokeAlphaBox>(), 3); // 178
    pickColor(*colorButton(QStringLiteral("cerceve")), QColor(0, 0, 255));
    pickColor(*colorButton(QStringLiteral("Zemin Renk")), QColor(0, 128, 0));
    pickColor(*colorButton(QStringLiteral("Gradyan Renk")), QColor(255, 255, 0));
    pickColor(*colorButton(QStringLiteral("Dolgu Renek")), QColor(128, 0, 128));
    const Block& kutu = block(0);
    // The stroke colour keeps the alpha set just above, which gives 0xB2 followed by blue 0000FF;
    // the fill alpha was not changed, so the fill colours keep 0xFF.
    EXPECT_EQ(kutu.Stroke.Color, 0xB20000FFu);
    EXPECT_EQ(kutu.Fill.Color, 0xFF008000u);
    EXPECT_EQ(kutu.Fill.GradientColor, 0xFFFFFF00u);
    EXPECT_EQ(kutu.Fill.PatternColor, 0xFF800080u);
    // After the gradient action, the gradient colour becomes red, the yellow picked earlier is
    // found in PatternColor, and the angle is 45.
    textAction(QStringLiteral("Gradyan Dolgu"))->trigger();
    EXPECT_EQ(kutu.Fill.GradientColor, 0xFFFF0000u);
    EXPECT_EQ(kutu.Fill.PatternColor, 0xFFFFFF00u);
    EXPECT_EQ(kutu.Fill.GradientAngle, 45);
    // Bos shows its own black stroke colour; focusing Kutu again brings back the blue picked
    // above.
    focus(1);
    EXPECT_EQ(colorButton(QStringLiteral("cerceve"))->color(), QColor(0, 0, 0));
    focus(0);
    EXPECT_EQ(colorButton(QStringLiteral("cerceve"))->color(), QColor(0, 0, 255));
}

// A click on a colour button opens "Ek Özellikler"; `work` runs on the open dialog.
void onExtraProperties(const std::function<void(dialogs::Tyeniozellikler&)>& work)
{
    // This has to be set up before the click, because the click opens the dialog modally; if the
    // dialog never shows, the second callback records a failure.
    whenModal<dialogs::Tyeniozellikler>(work, [] { ADD_FAILURE() << "\"Ek Özellikler\" is not shown"; });
}

void press(dialogs::Tyeniozellikler& dialog, const QString& caption)
{
    // Buttons are matched on their full text, '&' included; if no caption matches, nothing is
    // pressed.
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button->click();
    }
}

TEST_F(StyleToolbarsTest, ExtraPropertiesConfirmedAtOnceKeepPattern9)
{
    focus(0);
    onExtraProperties([](dialogs::Tyeniozellikler& d) {
        // The dialog opens showing the block's pattern 9, and confirming without a change leaves
        // both the pattern and the pattern fill style as they were.
        EXPECT_EQ(d.patternGrid()->pattern(), 9);
        press(d, QStringLiteral("&Tamam"));
    });
    colorButton(QStringLiteral("Zemin Renk"))->click();
    EXPECT_EQ(block(0).Fill.Pattern, FillPatternType::Percent25);
    EXPECT_EQ(block(0).Fill.Style, FillStyleType::FillPattern);
}

TEST_F(StyleToolbarsTest, ExtraPropertiesWriteOutlineAndPatternOnConfirmationOnly)
{
    focus(0);
    onExtraProperties([](dialogs::Tyeniozellikler& d) {
        // The first check box of the dialog; changes made and then cancelled with "&Vazgeç" must
        // not reach the block.
        d.findChild<QCheckBox*>()->setChecked(false); // "Çizgi Var"
        d.patternGrid()->setPattern(20);
        press(d, QStringLiteral("&Vazgeç"));
    });
    colorButton(QStringLiteral("cerceve"))->click();
    EXPECT_FALSE(block(0).Stroke.Clear);
    onExtraProperties([](dialogs::Tyeniozellikler& d) {
        d.findChild<QCheckBox*>()->setChecked(false);
        // The second time, pattern 20 is picked with a mouse click on its cell rather than through
        // setPattern.
        const QRect cell = d.patternGrid()->cellRect(20);
        QTest::mouseClick(d.patternGrid(), Qt::LeftButton, {}, cell.center());
        press(d, QStringLiteral("&Tamam"));
    });
    colorButton(QStringLiteral("cerceve"))->click();
    EXPECT_TRUE(block(0).Stroke.Clear);
    // One Undo takes back both the outline and the pattern; Redo brings them back before saving,
    // so the file holds pattern 20 under its saved name.
    window->view().Undo();
    EXPECT_FALSE(window->document()->root().child(0)->Stroke.Clear) << "the confirmation is one undo step";
    window->view().Redo();
    const QByteArray text = saved();
    EXPECT_EQ(kalvora::testing::savedWord(text, QStringLiteral("Kutu"), "Fill.Pattern"),
              QStringLiteral("FillPatternDarkDownwardDiagonal"));
}

} // namespace
