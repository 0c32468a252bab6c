/*
 * Tests the print history window reached from the file menu. A command-line run first prints a
 * 15-label counter design to a PDF and logs it. A main window with the standard print commands
 * then opens "Baskı Geçmişi...", whose modal window is driven through whenModal. A nested
 * whenModal answers the file dialog that the reprint opens. The log store is read at the end to
 * check the reprint entry.
 */
#include "ShellTestSupport.h"
#include "print/LogFixtures.h"

#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ModalDriver.h"
#include "designer/printing/PrintHistoryWindow.h"
#include "print/log/PrintLogStore.h"

#include "PdfPages.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kalvora::app::testing {
namespace {

// Returns null when there is no "&Dosya" menu or no item with exactly this text.
QAction* fileMenuItem(const TForm1& window, const QString& text)
{
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == QStringLiteral("&Dosya"))
            for (QAction* item : menu->menu()->actions())
                if (item->text() == text)
                    return item;
    return nullptr;
}

// "Dosya" > "Baskı Geçmişi...": the run is listed, the filter narrows the list, and
// "Yeniden Yazdır" prints labels 12-14 of the run into a PDF the user names.
TEST(PrintHistory, ReprintsARangeFromTheFileMenu)
{
    ensureApplication();
    test::LogHome home;
    ScratchShell shell;
    const QString design = test::writeCounterDesign(shell.dir.path(), 15);
    const test::TesmarOutcome first = test::runTesmar(
        {design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), shell.dir.filePath(QStringLiteral("ilk.pdf"))});
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();

    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts(), PrintCommands::standard());
    QAction* item = fileMenuItem(window, QStringLiteral("Baskı Geçmişi..."));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());

    const QString again = shell.dir.filePath(QStringLiteral("tekrar.pdf"));
    // Stay -1 unless the modal callback runs, so a history window that never shows fails every
    // check.
    int listed = -1, filtered = -1;
    QString labels, outcome;
    whenModal<PrintHistoryWindow>([&](PrintHistoryWindow& history) {
        listed = history.table()->rowCount();
        labels = history.table()->item(0, 3)->text();
        outcome = history.table()->item(0, 4)->text();
        history.designFilter()->setText(QStringLiteral("baska-tasarim"));
        filtered = history.table()->rowCount();
        history.designFilter()->setText(QStringLiteral("sayaclar"));
        history.firstLabel()->setValue(12);
        history.lastLabel()->setValue(14);
        // Queued before the reprint click because the file dialog blocks inside click() until it
        // is accepted.
        whenModal<QFileDialog>([&](QFileDialog& files) {
            files.selectFile(again);
            QMetaObject::invokeMethod(&files, "accept");
        });
        history.reprintButton()->click();
        // Accepting the history window ends its modal loop, so item->trigger() returns.
        history.accept();
    });
    item->trigger();

    EXPECT_EQ(listed, 1);
    EXPECT_EQ(labels, QStringLiteral("30"));
    EXPECT_EQ(outcome, QStringLiteral("tamamlandı"));
    EXPECT_EQ(filtered, 0);
    EXPECT_EQ(test::labelTexts(test::pdfText(again)),
              (QStringList{test::labelText(12), test::labelText(13), test::labelText(14)}));
    print::PrintLogStore store(print::PrintLogLocation::fromSettings(shell.environment.settingsFile));
    ASSERT_TRUE(store.open(nullptr));
    // The reprint is log entry 2, pointing back at entry 1 with range 12 to 14 and three labels.
    const auto reprint = store.find(2, nullptr);
    ASSERT_TRUE(reprint.has_value()) << "the reprint is logged";
    EXPECT_EQ(reprint->reprintOf, 1);
    EXPECT_EQ(reprint->reprintFrom, 12);
    EXPECT_EQ(reprint->reprintTo, 14);
    EXPECT_EQ(reprint->labels.size(), 3);
}

} // namespace
} // namespace kalvora::app::testing
