/*
 * Supplies the main window's standard environment, modal prompts and print commands as plain
 * values whose members are mostly std::function objects, so the shell can call them without
 * knowing which dialogs stand behind them. ShellEnvironment::standard works out the folders and
 * files from the program folder and the user's documents folder, ShellPrompts::standard wires each
 * prompt to a real Qt dialog, and PrintCommands::standard forwards to the print dialog and preview
 * with hooks built from the design's path. The helpers in the anonymous namespace run one dialog
 * each and turn a cancel into an empty result.
 */
#include "designer/mainwindow/ShellEnvironment.h"

#include "designer/mainwindow/DataFolder.h"
#include "designer/mainwindow/DescriptionDialog.h"
#include "designer/mainwindow/DesignOpenDialog.h"
#include "designer/mainwindow/ShellTexts.h"
#include "print/UserSettingsFile.h"
#include "data/Credentials.h"
#include "designer/printing/PrintCommands.h"
#include "designer/recovery/RecoveryDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace kalvora::app {

namespace {

// Candidates are tried in list order and the first folder that exists wins; the home folder is
// returned when none exists or the list is empty. For example, with {data/etiketler, documents}
// and no data/etiketler, the documents folder is returned.
QString firstExistingFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        if (QDir(folder).exists())
            return folder;
    }
    return QDir::homePath();
}

QString documentsFolder()
{
    // writableLocation returns an empty string when the location cannot be determined, so the home
    // folder stands in for it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString askSavePath(QWidget* parent, const QString& suggested)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(texts::SaveFilter);
    dialog.setDefaultSuffix(texts::DefaultSuffix);
    dialog.selectFile(suggested);
    // A cancelled dialog and an accepted dialog with no selection both give an empty string, which
    // callers read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askOpenPath(QWidget* parent, const QString& folder)
{
    // The same rule applies here: a cancel or an empty selection gives an empty path.
    TBEOpen dialog(parent, folder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

DescriptionAnswer askDescription(QWidget* parent, const QString& text)
{
    Tformetiketaciklama dialog(text, parent);
    const int result = dialog.exec();
    // The exec() result goes back with the memo's text even when the dialog was cancelled, so
    // callers must check the result before using the text.
    return {result, dialog.text()};
}

// What the print commands know of the design's file: its folder, against which relative data
// files are read, and its path for the print log; both empty for a new label.
PrintCommandHooks designHooks(const QString& designPath)
{
    PrintCommandHooks hooks;
    hooks.designPath = designPath;
    if (!designPath.isEmpty())
        hooks.designFolder = QFileInfo(designPath).absolutePath();
    return hooks;
}

} // namespace

ShellEnvironment ShellEnvironment::standard()
{
    ShellEnvironment env;
    env.executableFolder = QCoreApplication::applicationDirPath();
    const QString documents = documentsFolder();
    env.recentListFile = QDir(documents).filePath(texts::RecentListFileName);
    env.settingsFile = print::userSettingsFile();
    env.systemSettingsFile = findDataFile(env.executableFolder, QStringLiteral("ayarlar.ini"));
    QStringList designFolders;
    // Each data folder contributes its etiketler subfolder, in the order dataFolders returns them,
    // and the documents folder is the last candidate.
    for (const QString& data : dataFolders(env.executableFolder))
        designFolders << QDir(data).filePath(QStringLiteral("etiketler"));
    designFolders << documents;
    env.designFolder = firstExistingFolder(designFolders);
    // The save dialog always starts in the documents folder, whichever folder the open dialog
    // uses.
    env.saveFolder = documents;
    env.recoveryFolder = standardRecoveryFolder();
    // A CredentialStore on the user's file is built for each call, so no state is kept between
    // saves; the store's result and error are passed straight back.
    env.keepPassword = [](const QString& connection, const QString& password, QString* error) {
        return data::CredentialStore(data::CredentialStore::userFile()).keep(connection, password, error);
    };
    return env;
}

ShellPrompts ShellPrompts::standard()
{
    ShellPrompts prompts;
    prompts.askYesNoCancel = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, texts::Question, text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
    prompts.chooseDesignToOpen = askOpenPath;
    prompts.chooseSavePath = askSavePath;
    prompts.editDescription = askDescription;
    prompts.showError = [](QWidget* parent, const QString& message) {
        QString text = message;
        // Each carriage return becomes a line break, so a "\r\n" pair shows as two line breaks.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox::critical(parent, texts::ErrorCaption, text);
    };
    prompts.chooseRecovered = askRecovery;
    prompts.newLabelWizard = runNewLabelWizard;
    return prompts;
}

PrintCommands PrintCommands::standard()
{
    // Both commands build their hooks from the path at the time of the call, so an empty path
    // gives empty hooks.
    return {[](BlockDocument& document, QWidget* parent, const QString& designPath) {
                ShowPrintDialog(document, parent, designHooks(designPath));
            },
            [](BlockDocument& document, QWidget* parent, const QString& designPath) {
                ShowPreview(document, parent, designHooks(designPath));
            }};
}

} // namespace kalvora::app
