// Pictures of the main window for a person to look at; run by tests/app/screenshots.sh under
// Xvfb, never by ctest (disabled cases).

#include "ShellTestSupport.h"
#include "app/mainwindow/MainWindow.h"
#include "app/mainwindow/StartScreen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

QString outputFolder()
{
    // The KALVORA_SCREENSHOTS folder is used, or the current folder when it is unset, and the
    // folder is created if it is missing.
    const QString folder = qEnvironmentVariable("KALVORA_SCREENSHOTS", QDir::currentPath());
    QDir().mkpath(folder);
    return folder;
}

void grab(const QString& name)
{
    // Events run for 600 ms so the window can show, lay out and paint before the capture.
    QTest::qWait(600);
    // Window id 0 captures the whole primary screen, not only the window.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    // A failed save stops only this helper; the assertion then fails the test.
    ASSERT_TRUE(shot.save(QDir(outputFolder()).filePath(name)));
}

} // namespace

TEST(Screenshots, DISABLED_MainWindowWithSampleDesign)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    // The sample design is opened as though it were chosen on the start screen, then startup is
    // finished before the window is shown.
    window.OpenDesign(sourceFile("samples/ornek-etiket.bed"), OpenVariant::StartScreen);
    window.finishStartup();
    window.resize(1200, 860);
    window.show();
    grab(QStringLiteral("tesmar-ana-pencere.png"));
}

TEST(Screenshots, DISABLED_StartScreen)
{
    ScratchShell shell;
    const QStringList recent{sourceFile("samples/ornek-etiket.bed"), sourceFile("samples/ornek-veri.bed")};
    // The two sample designs fill the screen's recent list.
    Tacilisform screen(recent, shell.environment.settingsFile);
    screen.show();
    grab(QStringLiteral("tesmar-acilis-ekrani.png"));
}
