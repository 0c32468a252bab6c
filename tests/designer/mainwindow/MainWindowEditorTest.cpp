// The main window around its editor, through the shown window and mouse and key events: the
// status panels of the focused block, the block menu, "Hepsini Seç" and a drag as a change that
// closing asks to save.

#include "SavedDesign.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/DefaultLabel.h"
#include "designer/mainwindow/MainWindow.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// Two rectangles on the 80 x 40 mm label: "Kutu" at the left edge, "Egik" turned by 12.5°
// about its centre.
void writeDesign(const QString& path)
{
    // Builds the design from the default label and saves it to `path`; SetUp then opens that file,
    // so the tests start from a saved, unchanged design.
    std::unique_ptr<BlockDocument> doc = makeDefaultLabel();
    const auto add = [&doc](const QString& name, double left, double top, double angle) {
        doc->root().AddBlock(findBlockClass("Rect")->create());
        // The block just added is the last child, which is how the helper reaches it after
        // AddBlock.
        Block& rect = *doc->root().child(doc->root().childCount() - 1);
        rect.setBlockName(name);
        rect.SetBounds(left, top, 25.4, 12.5, 0, false);
        rect.SetBounds(left, top, 25.4, 12.5, angle, false); // turns about the centre
    };
    add(QStringLiteral("Kutu"), 0, 10, 0);
    add(QStringLiteral("Egik"), 45, 5, 12.5);
    // A fatal assertion in a void helper returns only from writeDesign, so SetUp would still go on
    // to open the file.
    ASSERT_TRUE(fileformat::SaveToTextFile(*doc, path));
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, so the later comparisons still run instead of
    // crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Members initialise in declaration order: the shell exists before the window that uses its
// environment. previousLocale captures the default locale before SetUp switches to Turkish, and
// TearDown restores it.
class MainWindowEditorTest : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());
    QString path = shell.dir.filePath(QStringLiteral("iki kutu.bed"));
    QLocale previousLocale;

    void SetUp() override
    {
        // The Turkish locale makes the status texts use comma decimals, such as "10,00 mm", which
        // the tests compare against.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        writeDesign(path);
        window->OpenDesign(path, OpenVariant::StartScreen);
        window->show();
        // Key clicks sent to the window reach its shortcuts only once it is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { QLocale::setDefault(previousLocale); }

    TBlockEditor& editor() { return window->view(); }

    // Finds the first top-level block with the given name. It throws instead of returning null, so
    // a wrong name fails the test loudly.
    Block& block(const QString& name)
    {
        Root& root = window->document()->root();
        for (int i = 0; i < root.childCount(); ++i) {
            if (root.child(i)->BlockName() == name)
                return *root.child(i);
        }
        throw std::runtime_error("no block " + name.toStdString());
    }

    // Where a point of the page, in millimetres, is on the editor's viewport.
    QPoint at(QPointF page) { return editor().WorldToClient(page.x(), page.y()); }
    // The block's own middle is mapped to the page through ownToWorldPoint, so the click lands
    // inside the turned Egik as well.
    QPoint centreOf(const QString& name)
    {
        const Block& b = block(name);
        return at(b.ownToWorldPoint(QPointF(b.Width() / 2, b.Height() / 2)));
    }

    // A press and a release at the same point, so the editor sees a click with no movement.
    void press(Qt::MouseButton button, QPoint p, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(editor().viewport(), button, modifiers, p);
        QTest::mouseRelease(editor().viewport(), button, modifiers, p);
    }

    // Status-bar labels are taken in findChildren order; the tests read index 1 for the geometry
    // and index 2 for the name. A missing index gives "<no panel>", so the comparison fails with
    // readable text.
    QString panel(int index) const
    {
        const QList<QLabel*> panels = window->statusBar()->findChildren<QLabel*>();
        return panels.value(index) ? panels.value(index)->text() : QStringLiteral("<no panel>");
    }

    // Sends a close event straight to the window. The result is true when the window accepted
    // closing, that is, when the save question was not cancelled.
    bool requestClose()
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }
};

// Looks only at the first level of each menu and compares the text exactly, mnemonic markers
// included; it returns null when nothing matches.
QAction* menuEntry(QMenuBar* bar, const QString& text)
{
    for (QAction* menu : bar->actions()) {
        for (QAction* entry : menu->menu() ? menu->menu()->actions() : QList<QAction*>()) {
            if (entry->text() == text)
                return entry;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(MainWindowEditorTest, ClickedBlockShowsItsGeometryAndNameUntilAClickOnEmptySpace)
{
    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    EXPECT_EQ(panel(1), QStringLiteral("X: 0 mm Y: 10,00 mm Genişlik: 25,40 mm Yükseklik: 12,50 mm Açı: 0°"))
        << "an exact 0 reads 0, other lengths two decimals with the locale's comma";
    EXPECT_EQ(panel(2), QStringLiteral("Kutu"));

    press(Qt::LeftButton, centreOf(QStringLiteral("Egik")));
    EXPECT_TRUE(panel(1).endsWith(QStringLiteral(" Genişlik: 25,40 mm Yükseklik: 12,50 mm Açı: 12,5°")))
        << "the angle in its shortest form: " << panel(1).toStdString();
    EXPECT_EQ(panel(2), QStringLiteral("Egik"));

    // (70, 36) is empty space. Kutu spans y 10–22.5, and Egik, turned 12.5° about its centre
    // (57.7, 11.25) with a half-diagonal of about 14.2, reaches no lower than y ≈ 25.4.
    press(Qt::LeftButton, at(QPointF(70, 36)));
    EXPECT_EQ(editor().FocusedBlock(), nullptr);
    EXPECT_EQ(panel(1), QString());
    EXPECT_EQ(panel(2), QString());
}

// The clipboard commands, the property dialog and the export work on the focused block.
TEST_F(MainWindowEditorTest, RightPressOnTheFocusedBlockOpensTheBlockMenu)
{
    QMenu* menu = window->actions().blockMenu;
    // Kutu has no focus yet, so this first right press must not open the menu.
    press(Qt::RightButton, centreOf(QStringLiteral("Kutu")));
    EXPECT_FALSE(menu->isVisible()) << "a block without the focus shows no menu";

    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    press(Qt::RightButton, centreOf(QStringLiteral("Kutu")));
    ASSERT_TRUE(menu->isVisible());
    const QStringList captions{"Kes", "Kopyala", "Yapıştır", "Sil", "Özellikler", "Export"};
    // Both the action texts and the accessible names are compared, so a screen reader announces
    // the same captions.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessible, nullptr);
    ASSERT_EQ(menu->actions().size(), captions.size());
    ASSERT_EQ(accessible->childCount(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(menu->actions()[i]->text(), captions[i]);
        EXPECT_EQ(accessible->child(i)->text(QAccessible::Name), captions[i]);
        EXPECT_TRUE(menu->actions()[i]->isEnabled()) << captions[i].toStdString();
    }
    // Hidden so that the menu does not stay open after the test.
    menu->hide();
}

TEST_F(MainWindowEditorTest, CtrlAIsHepsiniSecAndSelectsEveryBlock)
{
    QAction* selectAll = menuEntry(window->menuBar(), QStringLiteral("Hepsini Seç"));
    ASSERT_NE(selectAll, nullptr);
    EXPECT_EQ(selectAll->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(editor().SelectedCount(), 0);

    // Ctrl+A is sent to the window, so the action's shortcut, not a direct call, must reach the
    // editor.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor().SelectedCount(), 2);
    EXPECT_TRUE(block(QStringLiteral("Kutu")).isSelected());
    EXPECT_TRUE(block(QStringLiteral("Egik")).isSelected());
}

TEST_F(MainWindowEditorTest, ADragIsAChangeThatClosingOffersToSave)
{
    const QByteArray before = bytes(path);
    const QPoint from = centreOf(QStringLiteral("Kutu"));
    // A 10 x 5 mm offset turned into viewport pixels by subtracting two mapped points. The move
    // goes through the midpoint, so the editor gets motion events before the release.
    const QPoint to = from + at(QPointF(10, 5)) - at(QPointF(0, 0));
    QTest::mousePress(editor().viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(editor().viewport(), (from + to) / 2);
    QTest::mouseMove(editor().viewport(), to);
    QTest::mouseRelease(editor().viewport(), Qt::LeftButton, {}, to);
    EXPECT_TRUE(window->HasUnsavedChanges());

    // Cancel answers the question, so the current design stays and its file name is still `path`.
    answers.answer = QMessageBox::Cancel;
    window->newLabel();
    EXPECT_EQ(answers.questions, QStringList{QStringLiteral("Değişiklikleri Kaydetmek İster misiniz !")})
        << "replacing the changed label asks first";
    EXPECT_EQ(window->CurrentFileName(), path);

    answers.questions.clear();
    answers.answer = QMessageBox::Yes;
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(answers.questions, QStringList{QStringLiteral("Değişiklikler Kayıt Edilsin mi ?")});
    const QByteArray saved = bytes(path);
    ASSERT_NE(saved, before) << "yes saves the design";
    // The drag moves in whole pixels, so the saved position may be off by up to one pixel's length
    // in mm. Kutu should go from (0, 10) to about (10, 15).
    const double pixel = editor().PixelsToWorld(1);
    EXPECT_NEAR(kalvora::testing::savedReal(saved, QStringLiteral("Kutu"), "Left").value_or(-1), 10, pixel);
    EXPECT_NEAR(kalvora::testing::savedReal(saved, QStringLiteral("Kutu"), "Top").value_or(-1), 15, pixel);
    EXPECT_EQ(kalvora::testing::savedReal(saved, QStringLiteral("Egik"), "Left"),
              kalvora::testing::savedReal(before, QStringLiteral("Egik"), "Left"))
        << "the other block stays";
}

// The edit menu's commands are offered when the selection holds what they need, and run from
// their shortcuts and buttons.
TEST_F(MainWindowEditorTest, EditCommandsFollowTheSelectionAndTheHistory)
{
    const MainActions& a = window->actions();
    EXPECT_FALSE(a.geriAl->isEnabled());
    EXPECT_FALSE(a.kes->isEnabled());
    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    EXPECT_TRUE(a.kes->isEnabled());
    EXPECT_TRUE(a.sil->isEnabled());
    EXPECT_FALSE(a.solaHizala->isEnabled()) << "aligning needs two blocks";
    press(Qt::LeftButton, centreOf(QStringLiteral("Egik")), Qt::ControlModifier);
    EXPECT_TRUE(a.solaHizala->isEnabled());
    EXPECT_FALSE(a.dikeyBosluk->isEnabled()) << "spacing needs three blocks";

    a.usteHizala->trigger(); // Kutu's box top meets the turned Egik's box top
    EXPECT_TRUE(a.geriAl->isEnabled());
    EXPECT_TRUE(window->HasUnsavedChanges());
    // Egik's turned box reaches above its top of 5, so Kutu's top moves above 10.
    const double top = block(QStringLiteral("Kutu")).Top();
    EXPECT_LT(top, 10);
    // Ctrl+Z restores exactly 10 and empties the undo history; Ctrl+Shift+Z redoes back to the
    // aligned top.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(block(QStringLiteral("Kutu")).Top(), 10);
    EXPECT_FALSE(a.geriAl->isEnabled());
    EXPECT_TRUE(a.tekrarla->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(block(QStringLiteral("Kutu")).Top(), top);

    // A plain click selects Kutu alone, replacing the two-block selection, so Delete removes only
    // one block and leaves one.
    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(window->document()->root().childCount(), 1);
}

// "Yapıştır" puts the copied block 5 units right of and below where it was, once per copy.
TEST_F(MainWindowEditorTest, APastedBlockLandsFiveUnitsAwayOnce)
{
    // One copy pasted twice: child 2 is the second paste, and it still sits at (5, 15), that is
    // Kutu's (0, 10) plus 5 once, not plus 10.
    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    Root& root = window->document()->root();
    ASSERT_EQ(root.childCount(), 3);
    const Block& pasted = *root.child(2);
    EXPECT_EQ(pasted.BlockName(), QStringLiteral("Kutu"));
    EXPECT_DOUBLE_EQ(pasted.Left(), 5);
    EXPECT_DOUBLE_EQ(pasted.Top(), 15);
}

// The "Düzen" toolbar's buttons run and follow their menu entries.
TEST_F(MainWindowEditorTest, ArrangeToolbarButtonsFollowTheSelection)
{
    // The toolbar is found by its object name, not by its title.
    QToolBar* bar = window->findChild<QToolBar*>(QStringLiteral("duzenBar"));
    ASSERT_NE(bar, nullptr);
    QAction* alignLeft = nullptr;
    for (QAction* button : bar->actions())
        if (button->text() == QStringLiteral("Sola Hizala"))
            alignLeft = button;
    ASSERT_NE(alignLeft, nullptr);
    EXPECT_FALSE(alignLeft->isEnabled());
    press(Qt::LeftButton, centreOf(QStringLiteral("Kutu")));
    press(Qt::LeftButton, centreOf(QStringLiteral("Egik")), Qt::ControlModifier);
    EXPECT_TRUE(alignLeft->isEnabled());
    // The toolbar button goes through the same undo history as the menu entry, so undo becomes
    // available.
    alignLeft->trigger();
    EXPECT_TRUE(window->view().CanUndo());
}
