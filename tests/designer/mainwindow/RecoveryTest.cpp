// Crash recovery through the real main window: the autosave of an edited label, what removes its
// recovery file, and the offer of the files a designer left behind when it died.

#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/recovery/Autosave.h"
#include "designer/recovery/AutosaveSettings.h"
#include "designer/recovery/RecoveredDesigns.h"
#include "designer/recovery/RecoveryDialog.h"
#include "designer/recovery/RecoveryTexts.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// Path relative to the source tree; ScratchShell::copy resolves it through sourceFile and copies
// it into the test's temporary folder.
const char* const Sample = "samples/ornek-etiket.bed";

// Returns the first descendant button whose visible text equals the caption, or nullptr, which
// callers check with ASSERT before they use it.
QPushButton* buttonCaptioned(QWidget& dialog, const QString& caption)
{
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == caption)
            return b;
    }
    return nullptr;
}

// Each test gets a fresh temporary shell, scripted prompt answers and a main window built on both.
class RecoveryTest : public ::testing::Test {
protected:
    ScratchShell shell;
    ScriptedPrompts answers;
    // Initialised from shell, which works only because shell is declared above it and members are
    // constructed in declaration order.
    QString folder = QDir(shell.dir.path()).filePath(QStringLiteral("durum/kurtarma"));
    // Tests may assign a new window from makeWindow to pick up a changed settings file or a
    // recovery chooser; the old window is destroyed by that assignment.
    std::unique_ptr<TForm1> window;

    // The recovery folder is set before the window is built, because the window takes the
    // environment at construction.
    void SetUp() override
    {
        shell.environment.recoveryFolder = folder;
        window = makeWindow();
    }

    // An empty chooser is the default; in the tests below a chooser returning -1 makes
    // offerRecovery return false and keep the files, and 0 makes it restore.
    std::unique_ptr<TForm1> makeWindow(std::function<int(QWidget*, std::vector<RecoveredDesign>&)> choose = {})
    {
        // The prompt lambdas capture answers itself, so changing answers.answer later in a test
        // changes what this window hears.
        ShellPrompts prompts = answers.prompts();
        prompts.chooseRecovered = std::move(choose);
        return std::make_unique<TForm1>(shell.environment, prompts);
    }

    QString openSample()
    {
        // The fixed copy name is what titles and recovery offers are later expected to show.
        const QString path = shell.copy(Sample, QStringLiteral("raf etiketi.bed"));
        window->OpenDesign(path, OpenVariant::StartScreen);
        return path;
    }

    // Quarter turns of every block through the menu entry, one undo step each.
    void turn(int times)
    {
        // Selecting everything first makes each turn act on all blocks. The EditsPerWrite test
        // expects this selection not to count as an edit, or its 19 turns would already trigger a
        // write.
        window->actions().hepsiniSec->trigger();
        for (int i = 0; i < times; ++i)
            window->actions().sagaDondur->trigger();
    }

    // The in-memory serialisation that recovery files are compared with byte for byte.
    QByteArray designText() const { return fileformat::SaveToTextStream(*window->document()); }

    // The files in the recovery folder, the lock files included.
    QStringList recoveryFolderFiles() const { return QDir(folder).entryList(QDir::Files); }

    // Forces a write instead of waiting for the interval, waits for pending writes, and returns
    // the recovery path, which is empty when nothing was written.
    QString writtenFile()
    {
        window->autosave()->writeNow();
        window->autosave()->waitForWrites();
        return window->autosave()->file();
    }
};

} // namespace

// One turn and a forced write must give a file inside the folder holding exactly the design text,
// an origin file holding the opened path in UTF-8, a lock file, and a folder that neither group
// nor others can read.
TEST_F(RecoveryTest, AnEditedLabelIsWrittenAsItsDesignTextBesideItsOriginalPath)
{
    const QString path = openSample();
    EXPECT_TRUE(window->autosave()->file().isEmpty()) << "an unchanged label has no recovery file";
    turn(1);
    const QString file = writtenFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(file.startsWith(folder));
    EXPECT_EQ(fileBytes(file), designText());
    EXPECT_EQ(QString::fromUtf8(fileBytes(RecoveryPaths::forDesign(file).origin)), path);
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".lock")));
    // Masking with the group and other read bits must leave no bits set.
    EXPECT_EQ(QFile::permissions(folder) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions())
        << "other users can read the recovered designs";
}

TEST_F(RecoveryTest, TwentyEditsWriteWithoutWaitingForTheInterval)
{
    openSample();
    // One edit short of the threshold; processEvents delivers the queued change notifications to
    // the autosave before anything is checked.
    turn(Autosave::EditsPerWrite - 1);
    QCoreApplication::processEvents();
    window->autosave()->waitForWrites();
    // The folder listing includes lock files, so an empty list means nothing was created at all.
    EXPECT_TRUE(recoveryFolderFiles().isEmpty()) << "19 edits wait for the 60-second interval";
    // The edit that reaches EditsPerWrite writes on its own, without writeNow.
    turn(1);
    QCoreApplication::processEvents();
    window->autosave()->waitForWrites();
    ASSERT_FALSE(window->autosave()->file().isEmpty());
    EXPECT_EQ(fileBytes(window->autosave()->file()), designText());
}

TEST_F(RecoveryTest, TheIntervalOfTheSettingsFileWritesTheLatestState)
{
    // The interval is read when a window is built, so the window from SetUp is replaced after the
    // file is written.
    writeAutosaveInterval(shell.environment.settingsFile, 1);
    window = makeWindow();
    openSample();
    turn(2);
    // qWaitFor runs the event loop for up to 5000 ms so the 1-second timer can fire; with only two
    // edits the write comes from the interval, and it must hold both turns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->autosave()->file().isEmpty(); }, 5000));
    window->autosave()->waitForWrites();
    EXPECT_EQ(fileBytes(window->autosave()->file()), designText());
}

TEST_F(RecoveryTest, IntervalSettingFallsBackToAMinute)
{
    const QString settings = shell.environment.settingsFile;
    // A missing key and a value of 0 both give 60 s; a positive 2 passes through as 2 s.
    EXPECT_EQ(readAutosaveInterval(settings), std::chrono::seconds(60)) << "missing";
    writeAutosaveInterval(settings, 0);
    EXPECT_EQ(readAutosaveInterval(settings), std::chrono::seconds(60)) << "not positive";
    writeAutosaveInterval(settings, 2);
    EXPECT_EQ(readAutosaveInterval(settings), std::chrono::seconds(2));
}

TEST_F(RecoveryTest, SavingRemovesTheRecoveryFile)
{
    openSample();
    turn(1);
    ASSERT_FALSE(writtenFile().isEmpty());
    window->actions().kaydet->trigger();
    // An empty folder shows that the lock and origin files went too, not only the design file.
    EXPECT_TRUE(recoveryFolderFiles().isEmpty());
}

TEST_F(RecoveryTest, DiscardingForANewLabelRemovesTheRecoveryFile)
{
    openSample();
    turn(1);
    ASSERT_FALSE(writtenFile().isEmpty());
    // No to the discard question lets the new label replace the edited one.
    answers.answer = QMessageBox::No;
    window->actions().yeni->trigger();
    EXPECT_TRUE(recoveryFolderFiles().isEmpty());
}

TEST_F(RecoveryTest, ACleanCloseRemovesTheRecoveryFileACancelledOneKeepsIt)
{
    openSample();
    turn(1);
    const QString file = writtenFile();
    // Cancel refuses the close and the file survives; No then closes without saving and the folder
    // is left empty.
    answers.answer = QMessageBox::Cancel;
    EXPECT_FALSE(requestClose(*window));
    EXPECT_TRUE(QFile::exists(file));
    answers.answer = QMessageBox::No;
    EXPECT_TRUE(requestClose(*window));
    EXPECT_TRUE(recoveryFolderFiles().isEmpty());
}

TEST_F(RecoveryTest, TwoWindowsKeepSeparateFilesAndNeverOfferALiveOnesFile)
{
    openSample();
    turn(1);
    const QString first = writtenFile();
    std::unique_ptr<TForm1> second = makeWindow();
    second->OpenDesign(shell.copy(Sample, QStringLiteral("ikinci.bed")), OpenVariant::StartScreen);
    second->actions().hepsiniSec->trigger();
    second->actions().solaDondur->trigger();
    second->autosave()->writeNow();
    second->autosave()->waitForWrites();
    const QString other = second->autosave()->file();
    ASSERT_FALSE(other.isEmpty());
    // Each window keeps its own file, and the first file still matches only the first window's
    // design.
    EXPECT_NE(other, first);
    EXPECT_EQ(fileBytes(first), designText());
    EXPECT_EQ(fileBytes(other), fileformat::SaveToTextStream(*second->document()));

    int offers = 0;
    // The chooser counts its calls and declines; zero calls show that files whose window is still
    // open are filtered out before anything is offered.
    std::unique_ptr<TForm1> third = makeWindow([&](QWidget*, std::vector<RecoveredDesign>&) { return ++offers, -1; });
    EXPECT_FALSE(third->offerRecovery());
    EXPECT_EQ(offers, 0) << "files whose designer still runs are not offered";
}

TEST_F(RecoveryTest, ARestoredLabelOpensModifiedWithItsOriginalPathAndSavesThere)
{
    // A label a designer left behind: the sample turned once, belonging where it was opened.
    const QString path = openSample();
    turn(1);
    const QByteArray edited = designText();
    // A recovery file written by hand, with no live window owning it, stands for a designer that
    // died.
    const RecoveryPaths left = RecoveryPaths::forDesign(QDir(folder).filePath(QStringLiteral("tesmar-1-left.bed")));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeRecovery(left, edited, path, nullptr));

    QStringList offered;
    int answer = -1; // "Daha Sonra" first
    // Each call records every offer as "name|original path", so two calls with one design give two
    // equal entries.
    window = makeWindow([&](QWidget*, std::vector<RecoveredDesign>& found) {
        for (const RecoveredDesign& d : found)
            offered << d.name() + QLatin1Char('|') + d.originalPath;
        return answer;
    });
    EXPECT_FALSE(window->offerRecovery());
    EXPECT_TRUE(QFile::exists(left.design)) << "later keeps the file for the next start";
    answer = 0;
    EXPECT_TRUE(window->offerRecovery());
    // The offered name comes from the original path, not from the recovery file's own name.
    EXPECT_EQ(offered, QStringList(2, QStringLiteral("raf etiketi.bed|") + path));

    EXPECT_EQ(designText(), edited);
    EXPECT_EQ(window->CurrentFileName(), path);
    EXPECT_TRUE(window->HasUnsavedChanges());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kalvora -[raf etiketi.bed]"));
    EXPECT_FALSE(QFile::exists(left.design)) << "the label's own recovery file takes over";
    // The restored window's autosave already holds the restored text, with no further edit or
    // writeNow.
    EXPECT_EQ(fileBytes(window->autosave()->file()), edited);

    // Saving writes to the original path and removes the new recovery file as well.
    window->actions().kaydet->trigger();
    EXPECT_EQ(fileBytes(path), edited);
    EXPECT_TRUE(recoveryFolderFiles().isEmpty());
}

TEST_F(RecoveryTest, ACorruptRecoveryFileIsReportedAndCanBeDeleted)
{
    const RecoveryPaths bad = RecoveryPaths::forDesign(QDir(folder).filePath(QStringLiteral("tesmar-2-bad.bed")));
    ASSERT_TRUE(QDir().mkpath(folder));
    // A truncated design with an empty original path.
    ASSERT_TRUE(writeRecovery(bad, "object Root: TRoot\n  Left = \n", QString(), nullptr));
    // An unreadable file is still listed, so that it can be deleted.
    std::vector<RecoveredDesign> found = findRecoveredDesigns(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].readable());
    // With no original path the name falls back to a fixed default.
    EXPECT_EQ(found[0].name(), QStringLiteral("isimsiz.bed"));

    RecoveryDialog dialog(found);
    const auto* list = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    // Column 3 shows the reader's error inside RecoveryUnreadable.
    EXPECT_EQ(list->topLevelItem(0)->text(3), texts::RecoveryUnreadable.arg(found[0].error));
    QPushButton* restore = buttonCaptioned(dialog, texts::RecoveryRestore);
    QPushButton* remove = buttonCaptioned(dialog, texts::RecoveryDelete);
    ASSERT_TRUE(restore && remove);
    EXPECT_FALSE(restore->isEnabled()) << "an unreadable file is offered for deletion only";
    // The dialog removes the entry from the caller's vector and the files from disk, then rejects,
    // since nothing is left to restore.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(recoveryFolderFiles().isEmpty());
}
