// Pictures of the main window with each palette page and of the chooser a dropped field opens,
// for a person to look at (tests/designer/screenshots.sh); not a test.
// Usage: palette_screenshots OUTPUT_FOLDER

#include "PaletteTestSupport.h"
#include "ScreenshotFile.h"
#include "designer/data/FieldTree.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/StartupSettings.h"
#include "designer/palette/ChooserHeader.h"
#include "designer/palette/FieldDropChooser.h"
#include "designer/palette/PaletteDock.h"
#include "designer/palette/PaletteTree.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace kalvora::app;
using kalvora::testing::saveScreenshot;

namespace {

// Drops what an entry of a palette tree drags on the label at a page point. (Under X a real
// drag would wait for the mouse, so the tree's drag data is asked for directly.)
void dropEntry(TForm1& window, PaletteTree& tree, const QString& entry, QPointF page)
{
    const std::unique_ptr<QMimeData> carried(tree.dragData(entry));
    if (carried)
        testing::dropOnEditor(window.view(), *carried, window.view().WorldToClient(page.x(), page.y()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir scratch;
    ShellEnvironment env;
    env.settingsFile = scratch.filePath(QStringLiteral("ayarlar.ini"));
    env.recentListFile = scratch.filePath(QStringLiteral("barkodmenuler.ini"));
    env.executableFolder = QCoreApplication::applicationDirPath();
    writeStartScreenVisible(env.settingsFile, false);

    TForm1 window(env);
    window.document()->Paper().Alanlar.lines =
        QStringList{QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("FIYAT")};
    window.BuildFieldTree();
    window.show();
    PaletteDock& palette = window.palette();
    palette.pages()->setCurrentWidget(palette.barcodeTree());
    dropEntry(window, *palette.barcodeTree(), QStringLiteral("EAN 13"), {22, 10});
    dropEntry(window, *palette.barcodeTree(), QStringLiteral("QrCode"), {65, 12});
    saveScreenshot(window, out, QStringLiteral("palet-barkodlar.png"));

    palette.pages()->setCurrentWidget(palette.presetTree());
    dropEntry(window, *palette.presetTree(), QStringLiteral("Yazı"), {25, 24});
    dropEntry(window, *palette.presetTree(), QStringLiteral("Sembol"), {65, 30});
    dropEntry(window, *palette.presetTree(), QStringLiteral("Ok"), {30, 33});
    palette.presetTree()->setCurrentItem(
        palette.presetTree()->findItems(QStringLiteral("Elips"), Qt::MatchExactly | Qt::MatchRecursive).first());
    saveScreenshot(window, out, QStringLiteral("palet-hazir-nesneler.png"));

    palette.pages()->setCurrentWidget(&window.fieldTree());
    saveScreenshot(window, out, QStringLiteral("palet-veritabani.png"));

    Tsecimformu chooser;
    chooser.show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(chooser.barcodeHeader(), &enter);
    saveScreenshot(chooser, out, QStringLiteral("alan-secimi.png"));
    return 0;
}
