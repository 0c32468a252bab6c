// Pictures of the settings dialog's pages, of the picture export dialog, and of the main window
// in each visual style, for a person to look at (tests/designer/screenshots.sh); not a test.
// Usage: settings_screenshots DESIGN.bed OUTPUT_FOLDER

#include "designer/export/PictureExportDialog.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/mainwindow/VisualStyles.h"
#include "designer/settings/SettingsDialog.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvora::app;

namespace {

void save(QWidget& widget, const QString& folder, const QString& name)
{
    widget.show();
    QTest::qWait(300);
    widget.grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString design = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir scratch;
    ShellEnvironment env;
    env.settingsFile = scratch.filePath(QStringLiteral("ayarlar.ini"));
    env.recentListFile = scratch.filePath(QStringLiteral("barkodmenuler.ini"));
    env.executableFolder = QCoreApplication::applicationDirPath();
    writeStartScreenVisible(env.settingsFile, false);

    TForm1 window(env);
    window.openFromCommandLine(design);
    const QStringList styles = visualStyleNames();
    for (const QString& style : styles) {
        for (QAction* item : window.actions().gorunum->actions()) {
            if (item->text() == style)
                item->trigger();
        }
        save(window, out, QStringLiteral("gorunum-%1.png").arg(style.toLower()));
        TAYARLAR dialog(DesignerSettings{});
        for (int page = 0; page < dialog.pages()->count(); ++page) {
            dialog.pages()->setCurrentIndex(page);
            save(dialog, out, QStringLiteral("ayarlar-%1-%2.png").arg(style.toLower()).arg(page + 1));
        }
        dialog.hide();
        Tresimkaydetform exportDialog(96, 300);
        save(exportDialog, out, QStringLiteral("resim-kaydet-%1.png").arg(style.toLower()));
    }
    return 0;
}
