/*
 * Helpers shared by the main-window tests: one application object, reading a file's bytes, sending
 * a close event, and prompt callbacks that replay scripted answers while recording what was asked.
 * ScratchShell points every file of the environment into a temporary folder and copies samples
 * into it. The prompt lambdas capture the ScriptedPrompts object, so it must outlive any window
 * given its prompts, and a changed field takes effect on the next prompt.
 */
#include "ShellTestSupport.h"

#include "designer/mainwindow/StartupSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kalvora::app::testing {

void ensureApplication()
{
    // QApplication keeps references to argc and argv, so they must be static; the static
    // initialiser runs once, and an existing instance is reused.
    static int argc = 1;
    static char name[] = "mainwindow_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

QString sourceFile(const char* relative)
{
    return QStringLiteral(KALVORA_SOURCE_DIR "/") + QLatin1String(relative);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool requestClose(QWidget& window)
{
    // A QCloseEvent starts accepted; the window's handler ignores it to refuse the close.
    QCloseEvent event;
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
}

ShellPrompts ScriptedPrompts::prompts()
{
    ShellPrompts p;
    p.askYesNoCancel = [this](QWidget*, const QString& text) {
        questions << text;
        return answer;
    };
    p.chooseDesignToOpen = [this](QWidget*, const QString&) { return openPath; };
    p.chooseSavePath = [this](QWidget*, const QString&) { return savePath; };
    p.editDescription = [this](QWidget*, const QString& text) {
        descriptionsShown << text;
        // Without a scripted answer it returns a fixed answer that carries the shown text
        // unchanged.
        return description.value_or(DescriptionAnswer{2, text});
    };
    p.showError = [this](QWidget*, const QString& message) { errors << message; };
    // The wizard finished at once: a blank label on the default printer.
    p.newLabelWizard = [](QWidget*, const NewLabelWizardSetup& setup) {
        NewLabelChoice choice;
        choice.printer = setup.defaultPrinter;
        return std::optional<NewLabelChoice>(choice);
    };
    return p;
}

ScratchShell::ScratchShell()
{
    ensureApplication();
    const QDir folder(dir.path());
    environment.executableFolder = folder.filePath(QStringLiteral("bin"));
    environment.recentListFile = folder.filePath(QStringLiteral("barkodmenuler.ini"));
    environment.settingsFile = folder.filePath(QStringLiteral("ayarlar.ini"));
    environment.designFolder = dir.path();
    environment.saveFolder = dir.path();
    // Windows built in the tests start without the start screen.
    writeStartScreenVisible(environment.settingsFile, false);
}

QString ScratchShell::copy(const char* relative, const QString& name) const
{
    const QString target = QDir(dir.path()).filePath(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    QFile::copy(sourceFile(relative), target);
    // Owner read and write, so the copy can be saved over even if the source file is read-only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

} // namespace kalvora::app::testing
