// The main window's document commands, driven without a user: the questions are answered by the
// test and the window is never shown.

#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/RecentFilesMenu.h"
#include "model/fileformat/BlockClasses.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QMenu>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// Tests work on copies in the scratch directory, never on this source file.
const char* const Sample = "samples/ornek-etiket.bed"; // has blocks and a description

// Scratch shell, scripted answers and a window built from both; the window is never shown.
class MainWindowTest : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(shell.environment, answers.prompts());

    // Copies the sample under the given name and opens it as from the start screen; the default
    // name contains a space and reappears in titles as "raf etiketi.bed".
    QString openSample(const QString& name = QStringLiteral("raf etiketi.bed"))
    {
        const QString path = shell.copy(Sample, name);
        window->OpenDesign(path, OpenVariant::StartScreen);
        return path;
    }
};

} // namespace

// The label the window starts on: a new document's sheet in millimetres, with the margins of 15
// and the gaps of 4 that the window's start-up puts on its first document.
TEST_F(MainWindowTest, StartsWithTheDefaultLabelAndTheProductTitle)
{
    // An untitled window shows the product title with its version; an opened design switches to
    // "Kalvora -[name]".
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora v5.1"));
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    const BlockDocument& doc = *window->document();
    const PaperOptions& p = doc.Paper();
    EXPECT_EQ(doc.unitType(), UnitType::Millimeter);
    EXPECT_EQ(p.Kind(), PaperKind::Custom);
    EXPECT_DOUBLE_EQ(p.Width, 80);
    EXPECT_DOUBLE_EQ(p.Height, 40);
    EXPECT_FLOAT_EQ(p.TamSayfaGenislik, 210);
    EXPECT_FLOAT_EQ(p.TamSayfaYukseklik, 297);
    EXPECT_EQ(p.EtiketSatir, 6);
    EXPECT_EQ(p.EtiketSutun, 2);
    EXPECT_DOUBLE_EQ(p.EtiketYatayAralik, 4);
    EXPECT_DOUBLE_EQ(p.EtiketDikeyAralik, 4);
    EXPECT_DOUBLE_EQ(p.SolBosluk, 15);
    EXPECT_DOUBLE_EQ(p.UstBosluk, 15);
}

// Walks the close query through each answer: unchanged closes silently; after a change, Cancel
// keeps the window, No closes without writing, Yes saves and closes after one question, and after
// that save nothing is asked.
TEST_F(MainWindowTest, CloseAsksOnlyAfterChanges)
{
    const QString path = openSample();
    EXPECT_TRUE(requestClose(*window)) << "a design just opened closes without a question";
    EXPECT_TRUE(answers.questions.isEmpty());

    // Recording an undo step is what marks the opened design as changed here.
    window->view().SaveUndo();
    answers.answer = QMessageBox::Cancel;
    EXPECT_FALSE(requestClose(*window)) << "cancel keeps the window open";
    EXPECT_EQ(answers.questions, QStringList{QStringLiteral("Değişiklikler Kayıt Edilsin mi ?")});

    answers.answer = QMessageBox::No;
    EXPECT_TRUE(requestClose(*window)) << "no closes without saving";
    // The copy still equals the sample byte for byte, so No wrote nothing.
    EXPECT_EQ(fileBytes(path), fileBytes(sourceFile(Sample)));

    answers.questions.clear();
    answers.answer = QMessageBox::Yes;
    EXPECT_TRUE(requestClose(*window)) << "yes saves and closes";
    EXPECT_EQ(answers.questions.size(), 1);
    EXPECT_FALSE(window->HasUnsavedChanges());

    answers.questions.clear();
    EXPECT_TRUE(requestClose(*window)) << "after saving nothing is asked";
    EXPECT_TRUE(answers.questions.isEmpty());
}

// Even after an undo step, a label without blocks reports no unsaved changes, so closing asks
// nothing.
TEST_F(MainWindowTest, AnEmptyLabelCountsAsUnchanged)
{
    window->view().SaveUndo();
    EXPECT_FALSE(window->HasUnsavedChanges()) << "a label without blocks has nothing to lose";
    EXPECT_TRUE(requestClose(*window));
    EXPECT_TRUE(answers.questions.isEmpty());
}

TEST_F(MainWindowTest, YesWithoutASavedDesignStopsTheCommand)
{
    // A changed untitled label: "yes" opens the save dialog; cancelling it must not lose the label.
    const ClassInfo* rect = findBlockClass("Rect");
    ASSERT_NE(rect, nullptr);
    // A Rect block on the root gives the untitled label something to lose.
    window->document()->root().AddBlock(rect->create());
    window->view().SaveUndo();
    answers.answer = QMessageBox::Yes;
    // With savePath empty the save dialog yields no name, so answering Yes saves nothing.
    answers.savePath.clear();

    EXPECT_FALSE(requestClose(*window)) << "the window stays open when nothing was saved";
    answers.openPath = shell.copy(Sample, QStringLiteral("a.bed"));
    // The open command asks the same question first; the save fails again, so the open is
    // abandoned and the block stays: two questions in total.
    window->openWithDialog();
    EXPECT_TRUE(window->CurrentFileName().isEmpty()) << "the open stops too";
    EXPECT_EQ(window->document()->root().childCount(), 1);
    EXPECT_EQ(answers.questions.size(), 2);
}

// Answer 2 with a memo for the description shown on open; the memo is stored anyway.
TEST_F(MainWindowTest, OpeningSetsTitleRecentListAndShowsTheDescription)
{
    answers.description = DescriptionAnswer{2, QStringLiteral("Vazgeç ile de saklanır")};
    const QString path = openSample();
    EXPECT_EQ(window->CurrentFileName(), path);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[raf etiketi.bed]"));
    EXPECT_EQ(window->recentFiles().list().entries(), QStringList{path});
    ASSERT_EQ(answers.descriptionsShown.size(), 1);
    EXPECT_EQ(answers.descriptionsShown.first(), QStringLiteral("Örnek etiket: çerçeve, şerit ve işaretler"));
    EXPECT_EQ(window->document()->Paper().Aciklama, QStringLiteral("Vazgeç ile de saklanır"))
        << "closing the description with Vazgeç still stores the memo";

    // The list file in the documents folder holds the path, and a second window reads it back.
    TForm1 second(shell.environment, answers.prompts());
    EXPECT_EQ(second.recentFiles().list().entries(), QStringList{path});
    const QList<QAction*> entries = second.actions().tekrarAc->actions();
    ASSERT_EQ(entries.size(), 1);
    // Recent-menu entries are prefixed "&" plus their index and a space, starting at 0.
    EXPECT_EQ(entries.first()->text(), QStringLiteral("&0 ") + path);
}

TEST_F(MainWindowTest, RecentMenuEntryOpensItsDesign)
{
    // The & in this name checks that the path reaches the menu and comes back unchanged.
    const QString first = openSample(QStringLiteral("bir & iki.bed"));
    const QString second = openSample(QStringLiteral("iki.bed"));
    EXPECT_EQ(window->recentFiles().list().entries(), (QStringList{second, first}));

    const QList<QAction*> entries = window->actions().tekrarAc->actions();
    ASSERT_EQ(entries.size(), 2);
    // entries[1] is the older design; opening it moves it to the front of the list.
    entries[1]->trigger();
    EXPECT_EQ(window->CurrentFileName(), first) << "a path with & comes back whole";
    EXPECT_EQ(window->recentFiles().list().entries(), (QStringList{first, second}));
}

// A removed design opened from the recent menu while the current one has a change: no question is
// asked and the other design stays current.
TEST_F(MainWindowTest, MissingRecentDesignDoesNothing)
{
    const QString path = openSample();
    QFile::remove(path);
    window->OpenDesign(shell.copy(Sample, QStringLiteral("other.bed")), OpenVariant::StartScreen);
    window->view().SaveUndo();
    window->OpenDesign(path, OpenVariant::RecentMenu);
    EXPECT_TRUE(answers.questions.isEmpty()) << "nothing happens, not even the save question";
    EXPECT_TRUE(window->CurrentFileName().endsWith(QStringLiteral("other.bed")));
}

// A design whose UnitType has no value fails to load: one error, the file name, title and recent
// list still show the good design, but the window is left without a document.
TEST_F(MainWindowTest, UnreadableDesignLeavesTitleNameAndListAsTheyWere)
{
    const QString good = openSample();
    const QString broken = shell.dir.filePath(QStringLiteral("bozuk.bed"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("object BlockDocument: BlockDocument\r\n  UnitType = \r\n");
    f.close();

    window->OpenDesign(broken, OpenVariant::StartScreen);
    EXPECT_EQ(answers.errors.size(), 1);
    EXPECT_EQ(window->CurrentFileName(), good);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[raf etiketi.bed]"));
    EXPECT_EQ(window->recentFiles().list().entries(), QStringList{good});
    EXPECT_EQ(window->document(), nullptr) << "the editor is left without a document";
    EXPECT_FALSE(window->saveDesign()) << "commands that need a document do nothing";
}

TEST_F(MainWindowTest, NewLabelKeepsThePreviousTitleAndAsksOnlyAfterChanges)
{
    openSample();
    // An unchanged document is replaced at once; the title keeps the previous name while the file
    // name is cleared.
    window->newLabel();
    EXPECT_TRUE(answers.questions.isEmpty()) << "an unchanged document is replaced without a question";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[raf etiketi.bed]"));
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    EXPECT_EQ(window->document()->root().childCount(), 0);

    openSample();
    window->view().SaveUndo();
    answers.answer = QMessageBox::Cancel;
    window->newLabel();
    // The new-label question is worded differently from the close question, and Cancel keeps the
    // opened design.
    EXPECT_EQ(answers.questions, QStringList{QStringLiteral("Değişiklikleri Kaydetmek İster misiniz !")});
    EXPECT_FALSE(window->CurrentFileName().isEmpty()) << "cancel stops the command";
}

// Save As switches name and title to the target without touching the recent list; the reread file
// has the same block count and stores the view's zoom of 2.0 as Paper().Scale.
TEST_F(MainWindowTest, SaveAsNamesTheDesignButLeavesTheRecentList)
{
    openSample();
    const QString target = shell.dir.filePath(QStringLiteral("kopya.bed"));
    answers.savePath = target;
    ASSERT_TRUE(window->saveDesignAs());
    EXPECT_EQ(window->CurrentFileName(), target);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[kopya.bed]"));
    EXPECT_EQ(window->recentFiles().list().entries().size(), 1) << "saving never changes the recent list";
    BlockDocument reread;
    fileformat::LoadFromTextFile(reread, target);
    EXPECT_EQ(reread.root().childCount(), window->document()->root().childCount());
    EXPECT_FLOAT_EQ(reread.Paper().Scale, 2.0f) << "the view's zoom is stored with the design";
}

// saveDesign on an untitled document asks for a path: no path returns false and keeps it untitled;
// a path writes the file and names the window after it.
TEST_F(MainWindowTest, UntitledSaveAsksForAName)
{
    answers.savePath.clear();
    EXPECT_FALSE(window->saveDesign()) << "cancelling the dialog saves nothing";
    EXPECT_TRUE(window->CurrentFileName().isEmpty());
    answers.savePath = shell.dir.filePath(QStringLiteral("isimsiz.bed"));
    EXPECT_TRUE(window->saveDesign());
    EXPECT_EQ(window->CurrentFileName(), answers.savePath);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[isimsiz.bed]"));
    EXPECT_TRUE(QFile::exists(answers.savePath));
}

// The keeper receives the connection string without its Password part and the password separately;
// the saved file must not contain the password text.
TEST_F(MainWindowTest, SavingFilesTheDataSourcePasswordThroughTheKeeper)
{
    QStringList kept;
    // Records both arguments and reports success; the third argument is not used.
    shell.environment.keepPassword = [&kept](const QString& connection, const QString& password, QString*) {
        kept << connection << password;
        return true;
    };
    // The window that saves is built only after the keeper has been set on the environment.
    TForm1 saving(shell.environment, answers.prompts());
    saving.document()->Paper().ConString = QStringLiteral("Provider=PostgreSQL;Data Source=db;Password=Gizli-7");
    answers.savePath = shell.dir.filePath(QStringLiteral("parolali.bed"));
    ASSERT_TRUE(saving.saveDesign());
    EXPECT_EQ(kept, (QStringList{QStringLiteral("Provider=PostgreSQL;Data Source=db;"), QStringLiteral("Gizli-7")}));
    EXPECT_FALSE(fileBytes(answers.savePath).contains("Gizli-7"));
}

TEST_F(MainWindowTest, DescriptionIsStoredOnlyWithTamam)
{
    // From editDescription, answer 2 leaves Aciklama empty and only answer 1 stores the text.
    answers.description = DescriptionAnswer{2, QStringLiteral("vazgeçildi")};
    window->editDescription();
    EXPECT_TRUE(window->document()->Paper().Aciklama.isEmpty());
    answers.description = DescriptionAnswer{1, QStringLiteral("Raf etiketi")};
    window->editDescription();
    EXPECT_EQ(window->document()->Paper().Aciklama, QStringLiteral("Raf etiketi"));
}

TEST_F(MainWindowTest, CounterToolAddsACounterAndCountsAsAChange)
{
    const int before = window->document()->root().childCount();
    // Triggering sayac adds one block to the root and marks the document changed.
    window->actions().sayac->trigger();
    ASSERT_EQ(window->document()->root().childCount(), before + 1);
    EXPECT_TRUE(window->HasUnsavedChanges());
}

TEST_F(MainWindowTest, LaterCommandsExistDisabled)
{
    const MainActions& a = window->actions();
    // Every command in pending exists but is disabled; shortcuts are fixed even so.
    EXPECT_FALSE(a.pending.isEmpty());
    for (const QAction* action : a.pending)
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_EQ(a.yeni->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(a.yazdir->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(a.yardim->shortcut(), QKeySequence(QStringLiteral("F1")));
    // The window was built without PrintCommands, so its yazdir action stays disabled.
    EXPECT_FALSE(a.yazdir->isEnabled()) << "no print command was given";
}

TEST_F(MainWindowTest, ZoomBoxShowsTheTruncatedPercentageOfTheViewsZoom)
{
    const MainActions& a = window->actions();
    EXPECT_EQ(a.zoomBox->currentText(), QStringLiteral("200"));
    EXPECT_FLOAT_EQ(window->view().Scale(), 2.0f);

    // Single precision: 2.0 - 0.1 is just below 1.9, shown as 189.
    QStringList shown;
    // Each kucult lowers the scale by 0.1 and buyut raises it: 1.9 shows 189, 1.8 shows 179, then
    // 1.9 again shows 189.
    a.kucult->trigger();
    shown << a.zoomBox->currentText();
    a.kucult->trigger();
    shown << a.zoomBox->currentText();
    a.buyut->trigger();
    shown << a.zoomBox->currentText();
    EXPECT_EQ(shown, (QStringList{"189", "179", "189"}));

    // Edited text sets the scale to percent / 100: "50" gives 0.5, and empty text gives 1.0.
    a.zoomBox->setEditText(QStringLiteral("50"));
    EXPECT_FLOAT_EQ(window->view().Scale(), 0.5f);
    a.zoomBox->setEditText(QString());
    EXPECT_FLOAT_EQ(window->view().Scale(), 1.0f) << "a text that is no number gives 100 %";
}

TEST_F(MainWindowTest, OpeningFromTheRecentMenuKeepsTheZoom)
{
    const QString path = openSample();
    window->actions().zoomBox->setEditText(QStringLiteral("75"));
    // Reopening through the recent menu keeps the 0.75 scale set just before.
    window->OpenDesign(path, OpenVariant::RecentMenu);
    EXPECT_FLOAT_EQ(window->view().Scale(), 0.75f);
    window->OpenDesign(path, OpenVariant::StartScreen);
    EXPECT_FLOAT_EQ(window->view().Scale(), 2.0f) << "the start screen opens at 100 % then 200 %";
    EXPECT_EQ(window->actions().zoomBox->currentText(), QStringLiteral("200"));
}
