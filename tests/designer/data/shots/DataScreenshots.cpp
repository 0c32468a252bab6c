// Pictures of the data dialog's four pages and of the main window with the "Veritabanı" tree, for a
// person to look at (tests/designer/screenshots.sh); not a test. Usage: data_screenshots OUTPUT_FOLDER

#include "ScreenshotFile.h"
#include "designer/data/BrowsePage.h"
#include "designer/data/DataDialog.h"
#include "designer/data/FieldTree.h"
#include "designer/data/SortPage.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/palette/PaletteDock.h"
#include "model/document/BlockDocument.h"

#include "DataTestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kalvora::app;
using kalvora::testing::saveScreenshot;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an output folder the program writes nothing and exits with 2.
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    // The design file lies next to urunler.sqlite in the scratch folder, and its source names the
    // database file without a folder.
    testing::writeProducts(scratch.path());
    const QString design =
        testing::writeProductDesign(scratch.path(), QStringLiteral("Provider=SQLite;Data Source=urunler.sqlite;"));
    ShellEnvironment env;
    env.settingsFile = scratch.filePath(QStringLiteral("ayarlar.ini"));
    env.recentListFile = scratch.filePath(QStringLiteral("barkodmenuler.ini"));
    env.executableFolder = QCoreApplication::applicationDirPath();
    // Settings and the recent list point into the scratch folder, and the start screen is turned
    // off before the window is built.
    writeStartScreenVisible(env.settingsFile, false);

    TForm1 window(env);
    window.palette().pages()->setCurrentWidget(&window.fieldTree());
    // This picture is taken before any design is opened, so the tree has no fields.
    saveScreenshot(window, out, QStringLiteral("veritabani-agaci-bos.png"));
    window.openFromCommandLine(design);

    kalvora::PaperOptions& paper = window.document()->Paper();
    Tveritabani2 dialog(paper, scratch.path(), {}, &window);
    // first() relies on the dialog listing URUNLER, which the design names as one of its tables.
    dialog.tableList()->findItems(QStringLiteral("URUNLER"), Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    dialog.sortPage()->setSortLines({QStringLiteral("[AD]=ASC"), QStringLiteral("[KOD]=DESC")});
    emit dialog.sortPage()->changed();
    // There is one name per dialog page, in page order. The loop indexes names by page, so the
    // list must hold as many names as the dialog has pages.
    const QStringList names{QStringLiteral("tablolar"), QStringLiteral("siralama"), QStringLiteral("sql"),
                            QStringLiteral("gozat")};
    for (int page = 0; page < dialog.pages()->count(); ++page) {
        dialog.pages()->setCurrentIndex(page);
        saveScreenshot(dialog, out, QStringLiteral("veritabani-%1.png").arg(names[page]));
    }
    // AD = O'Neil matches two rows, B2 and D4.
    emit dialog.browsePage()->filter(QStringLiteral("AD"), kalvora::data::FilterOperator::Equal,
                                     QStringLiteral("O'Neil"));
    saveScreenshot(dialog, out, QStringLiteral("veritabani-gozat-filtre.png"));
    dialog.accept();
    // The chosen fields go into the paper before BuildFieldTree, so the last picture shows them in
    // the tree.
    paper.Alanlar.lines = dialog.resultFields();
    window.BuildFieldTree();
    saveScreenshot(window, out, QStringLiteral("veritabani-agaci.png"));
    return 0;
}
