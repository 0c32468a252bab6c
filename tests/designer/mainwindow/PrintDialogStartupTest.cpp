// "/yaz": the design's print dialog, then exit code 0 whatever the user chose, the design unchanged.

#include "ShellTestSupport.h"
#include "designer/CommandLine.h"
#include "designer/mainwindow/DesignerStartup.h"
#include "designer/mainwindow/ModalDriver.h"
#include "model/document/BlockDocument.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// Whole file content, or an empty array when the file cannot be opened.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A print dialog that the user closes with the given result; records the design it was shown for.
struct PrintDialogDouble {
    // Passed to done() on the modal dialog; Rejected unless a test sets it.
    int result = QDialog::Rejected;
    int shown = 0;
    double labelWidth = 0;
    QString designFolder;

    PrintCommands commands()
    {
        PrintCommands c;
        // The hook records the call, then runs a real modal QDialog that whenModal closes with
        // result once it shows, so exec() returns.
        c.printDialog = [this](BlockDocument& document, QWidget* parent, const QString& design) {
            ++shown;
            labelWidth = document.Paper().Width;
            designFolder = QFileInfo(design).absolutePath();
            QDialog dialog(parent);
            whenModal<QDialog>([this](QDialog& shownDialog) { shownDialog.done(result); });
            dialog.exec();
        };
        return c;
    }
};

} // namespace

// Runs the designer with the design and "/yaz" once per dialog result; each run must return 0,
// show the dialog once with a label width of 80, and leave the file's bytes and the question list
// unchanged.
TEST(PrintDialogStartup, ExitsWithZeroAndLeavesTheDesignUnchanged)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    // The copy sits in a subfolder with a space in its name, so the folder check uses such a path.
    const QString design = shell.copy("samples/ornek-etiket.bed", QStringLiteral("Raf Etiketleri/raf etiketi.bed"));
    ASSERT_TRUE(QFile::exists(design));
    const QByteArray before = bytes(design);

    for (int result : {QDialog::Accepted, QDialog::Rejected}) {
        PrintDialogDouble dialog;
        dialog.result = result;
        QString error;
        const auto cl = parseCommandLine({design, QStringLiteral("/yaz")}, &error);
        ASSERT_TRUE(cl.has_value());
        const int code = runDesigner(*cl, shell.environment, answers.prompts(), dialog.commands());
        EXPECT_EQ(code, 0) << "closed with " << result;
        EXPECT_EQ(dialog.shown, 1);
        EXPECT_DOUBLE_EQ(dialog.labelWidth, 80) << "the dialog got the design from the command line";
        EXPECT_EQ(dialog.designFolder, QFileInfo(design).absolutePath()) << "relative data lie beside the design";
        EXPECT_EQ(bytes(design), before) << "nothing is saved";
        EXPECT_TRUE(answers.questions.isEmpty()) << "no close query";
    }
}

TEST(PrintDialogStartup, UnreadableDesignShowsTheErrorAndNoDialog)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    PrintDialogDouble dialog;
    // A design that does not exist: the result is 2, one error is reported and the dialog hook
    // never runs.
    const int code = runPrintDialogStartup(shell.dir.filePath(QStringLiteral("yok.bed")), shell.environment,
                                           answers.prompts(), dialog.commands());
    EXPECT_EQ(code, 2);
    EXPECT_EQ(dialog.shown, 0);
    EXPECT_EQ(answers.errors.size(), 1);
}
