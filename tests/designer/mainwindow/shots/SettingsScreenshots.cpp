// Pictures of the settings dialog's pages, of the picture export dialog, and of the main window
// in each visual style, for a person to look at (tests/designer/screenshots.sh); not a test.
// Usage: settings_screenshots DESIGN.bed OUTPUT_FOLDER

#include "ScreenshotFile.h"
#include "designer/export/PictureExportDialog.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/mainwindow/VisualStyles.h"
#include "designer/settings/SettingsDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kalvora::app;
using kalvora::testing::saveScreenshot;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Both the design path and the output folder are required; the program exits with code 2 when
    // either is missing.
    if (argc < 3)
        return 2;
    const QString design = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir scratch;
    ShellEnvironment env;
    // The settings and recent-list files are placed in a temporary folder, which is removed when
    // the program exits.
    env.settingsFile = scratch.filePath(QStringLiteral("ayarlar.ini"));
    env.recentListFile = scratch.filePath(QStringLiteral("barkodmenuler.ini"));
    env.executableFolder = QCoreApplication::applicationDirPath();
    // The start screen is switched off before the window is built, so opening the design from the
    // command line is not interrupted.
    writeStartScreenVisible(env.settingsFile, false);

    TForm1 window(env);
    window.openFromCommandLine(design);
    const QStringList styles = visualStyleNames();
    // For each style, the matching "Görünüm" entry is triggered first, then the main window, every
    // settings page and the export dialog are saved, each file name holding the style in lower
    // case.
    for (const QString& style : styles) {
        for (QAction* item : window.actions().gorunum->actions()) {
            if (item->text() == style)
                item->trigger();
        }
        saveScreenshot(window, out, QStringLiteral("gorunum-%1.png").arg(style.toLower()));
        TAYARLAR dialog(DesignerSettings{});
        // Each tab is made current in turn so that every page is drawn into its own file, numbered
        // from 1.
        for (int page = 0; page < dialog.pages()->count(); ++page) {
            dialog.pages()->setCurrentIndex(page);
            saveScreenshot(dialog, out, QStringLiteral("ayarlar-%1-%2.png").arg(style.toLower()).arg(page + 1));
        }
        // The dialog is hidden before the export dialog is shot.
        dialog.hide();
        Tresimkaydetform exportDialog(96, 300);
        saveScreenshot(exportDialog, out, QStringLiteral("resim-kaydet-%1.png").arg(style.toLower()));
    }
    return 0;
}
