/*
 * Checks that PrintDocument stops once its status window is closed, and that the print log records
 * the run as cancelled. whenModal closes the window as soon as it comes up. The log is read back
 * from the location named in the settings file the run wrote.
 */
#include "PrintTestSupport.h"
#include "print/LogFixtures.h"

#include "designer/printing/PrintCommands.h"
#include "designer/printing/StatusWindow.h"
#include "print/log/PrintLogStore.h"

#include "PdfPages.h"

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// Closing the status window stops the print run before the next label; the log says where.
TEST(PrintCancel, ClosingTheStatusWindowCancelsTheRun)
{
    test::LogHome home;
    QTemporaryDir dir;
    auto document = test::makeDocument(20);
    PrintCommandHooks hooks;
    hooks.pdfFile = dir.filePath(QStringLiteral("iptal.pdf"));
    hooks.settingsFile = dir.filePath(QStringLiteral("ayarlar.ini"));
    // The window is closed at once, so only the labels already started get drawn.
    test::whenModal<Tgosteronizleme>([](Tgosteronizleme& status) { status.close(); });
    EXPECT_FALSE(PrintDocument(*document, nullptr, hooks)) << "the run did not go to its end";

    print::PrintLogStore store(print::PrintLogLocation::fromSettings(hooks.settingsFile));
    ASSERT_TRUE(store.open(nullptr));
    const auto run = store.find(1, nullptr);
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->outcome, print::RunOutcome::Cancelled);
    // The outcome is logged at the label after the last drawn one; with 3 drawn labels it is label
    // 4.
    EXPECT_EQ(run->labels.size() + 1, run->outcomeLabel);
    EXPECT_LT(run->labels.size(), 20);
    // 12 labels per sheet, rounded up: 13 labels give (13 + 11) / 12 = 2 pages.
    EXPECT_EQ(test::pdfPageCount(hooks.pdfFile), (run->labels.size() + 11) / 12) << "the drawn labels are printed";
}

} // namespace
} // namespace kalvora::app
