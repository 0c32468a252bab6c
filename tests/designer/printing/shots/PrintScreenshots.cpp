// Opens the print command on a design, photographs the screen with the print dialog, presses
// "&Önizleme", photographs the preview window and closes it; then prints the design into a
// scratch PDF and photographs the print history that lists that run.
//   print_screenshots DESIGN.bed OUTPUT-FOLDER
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/PrintCommands.h"
#include "designer/printing/PrintDialog.h"
#include "designer/printing/PrintHistoryWindow.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace kalvora;

namespace {

// Runs `act` once a modal window of type W is up and has been painted.
template <typename W> void whenShown(std::function<void(W&)> act, int tries = 200)
{
    QTimer::singleShot(50, [act, tries] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            QApplication::processEvents();
            act(*w);
        } else if (tries > 0) {
            whenShown<W>(act, tries - 1);
        }
    });
}

void grab(const QString& file)
{
    QApplication::processEvents();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    std::printf("%s %s\n", shot.save(file) ? "wrote" : "FAILED", file.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: print_screenshots DESIGN.bed OUTPUT-FOLDER\n");
        return 1;
    }
    BlockDocument document;
    try {
        fileformat::LoadFromTextFile(document, QString::fromLocal8Bit(argv[1]));
    } catch (const fileformat::ReadError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    whenShown<app::Tyazdir>([out](app::Tyazdir& dialog) {
        grab(out.filePath(QStringLiteral("print-dialog.png")));
        whenShown<app::Tonizleme>([out](app::Tonizleme& preview) {
            grab(out.filePath(QStringLiteral("preview-window.png")));
            preview.accept();
        });
        dialog.previewButton()->click();
    });
    app::PrintCommandHooks hooks;
    hooks.designFolder = QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath();
    app::ShowPrintDialog(document, nullptr, hooks);

    QTemporaryDir scratch;
    hooks.designPath = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    hooks.pdfFile = scratch.filePath(QStringLiteral("run.pdf"));
    app::PrintDocument(document, nullptr, hooks);
    whenShown<app::PrintHistoryWindow>([out](app::PrintHistoryWindow& history) {
        grab(out.filePath(QStringLiteral("print-history.png")));
        history.accept();
    });
    app::PrintHistoryWindow history(print::PrintLogLocation::fromSettings(print::PrintLogLocation::userSettingsFile()),
                                    [](const print::PrintLogEntry&, qint64, qint64) {});
    history.exec();
    return 0;
}
