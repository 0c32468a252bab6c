// Opens Pravento's main window over a fresh database holding two stock items and a short print
// list, and saves the stock list and the print-list window as pictures in the folder given.
#include "frontend/Database.h"
#include "frontend/DesignerLauncher.h"
#include "frontend/StockStore.h"
#include "frontend/Tana.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kalvora::frontend;

namespace {

// Two stock items with last serials 7 and 0, and print rows for the first item, written straight
// to the database. The results of these calls are not checked.
void fill(StockStore& store)
{
    store.insertItem(
        {QStringLiteral("8690000000012"), QStringLiteral("VD-1"), QStringLiteral("Çelik vida 4x40"), 2.5, 7}, nullptr);
    store.insertItem(
        {QStringLiteral("8690000000029"), QStringLiteral("SM-2"), QStringLiteral("Somun M8 galvaniz"), 1.25, 0},
        nullptr);
    store.appendPrintRows(BuildPrintRows({QStringLiteral("8690000000012"), QStringLiteral("VD-1"),
                                          QStringLiteral("Çelik vida 4x40"), QStringLiteral("12"), QStringLiteral("5"),
                                          QStringLiteral("7"), QStringLiteral("240131"), true}),
                          qint16(7), nullptr);
}

void grab(const QString& file)
{
    // Processing events first lets pending paints reach the screen before the capture.
    QApplication::processEvents();
    // grabWindow(0) captures the whole primary screen, not just one window. A failed save is
    // reported on stderr and the run goes on.
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    // Set before anything opens a data source, so the ODBC file lives in the temporary home
    // folder.
    qputenv("ODBCINI", home.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
    QApplication app(argc, argv);
    // Exit code 2 when the single output folder argument is missing.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pravento_screenshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    TanaSettings settings{QStringLiteral("KALVORASHOTS"), home.filePath(QStringLiteral("kalvora5data.sqlite")),
                          DesignsFolder(QCoreApplication::applicationDirPath(), home.path()),
                          DesignerLauncher{QStringLiteral("Tesmar"), [](auto&, auto&) { return true; }}};
    Tana window(std::move(settings), Prompts::messageBoxes());
    {
        // The store is scoped so that it is released once the sample data has been written, before
        // the window is shown.
        StockStore store(window.database().connection());
        fill(store);
    }
    window.resize(1100, 700);
    window.show();
    window.openStockList();
    // Waits half a second so the stock list is laid out before the first capture.
    QTimer::singleShot(500, [&] {
        grab(out.filePath(QStringLiteral("pravento-stok-listesi.png")));
        // Both timers are started from the same callback. If openPrintList runs a modal dialog,
        // the 800 ms timer still fires inside that dialog's event loop. Rejecting the dialog lets
        // its loop return, and quit is queued after that.
        QTimer::singleShot(0, [&] { window.openPrintList(); });
        QTimer::singleShot(800, [&] {
            grab(out.filePath(QStringLiteral("pravento-baski-listesi.png")));
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            QTimer::singleShot(0, &app, &QApplication::quit);
        });
    });
    return app.exec();
}
