// Opens the print command on a design, photographs the screen with the print dialog, opens
// "Kalibrasyon..." and photographs it, presses "&Önizleme", photographs the barcode verification
// panel when the design's barcodes fail and the preview window, and closes them; then, for a
// design without a prefix, prints it into a scratch PDF and photographs the print history that
// lists that run.
//   print_screenshots DESIGN.bed OUTPUT-FOLDER [PREFIX]
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/CalibrationDialog.h"
#include "designer/printing/PrintCommands.h"
#include "designer/printing/PrintDialog.h"
#include "designer/printing/PrintHistoryWindow.h"
#include "designer/printing/VerifyResultPanel.h"
#include "model/document/BlockDocument.h"
#include "print/UserSettingsFile.h"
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
    const QString prefix = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const auto file = [out, prefix](const char* name) { return out.filePath(prefix + QLatin1String(name)); };
    const auto photographPreview = [file] {
        whenShown<app::Tonizleme>([file](app::Tonizleme& preview) {
            grab(file("preview-window.png"));
            preview.accept();
        });
    };
    // After "&Önizleme" either the verification panel or the preview comes up first.
    const std::function<void(int)> afterPreviewClick = [file, photographPreview, &afterPreviewClick](int tries) {
        QTimer::singleShot(50, [file, photographPreview, &afterPreviewClick, tries] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* panel = qobject_cast<app::VerifyResultPanel*>(modal); panel && panel->isVisible()) {
                QApplication::processEvents();
                grab(file("verify-panel.png"));
                photographPreview();
                panel->accept();
            } else if (qobject_cast<app::Tonizleme*>(modal)) {
                photographPreview();
            } else if (tries > 0) {
                afterPreviewClick(tries - 1);
            }
        });
    };
    whenShown<app::Tyazdir>([file, &afterPreviewClick](app::Tyazdir& dialog) {
        grab(file("print-dialog.png"));
        whenShown<app::CalibrationDialog>([file](app::CalibrationDialog& calibration) {
            grab(file("calibration-dialog.png"));
            calibration.reject();
        });
        dialog.calibrationButton()->click();
        afterPreviewClick(200);
        dialog.previewButton()->click();
    });
    app::PrintCommandHooks hooks;
    hooks.designFolder = QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath();
    app::ShowPrintDialog(document, nullptr, hooks);
    if (!prefix.isEmpty())
        return 0;

    QTemporaryDir scratch;
    hooks.designPath = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    hooks.pdfFile = scratch.filePath(QStringLiteral("run.pdf"));
    app::PrintDocument(document, nullptr, hooks);
    whenShown<app::PrintHistoryWindow>([file](app::PrintHistoryWindow& history) {
        grab(file("print-history.png"));
        history.accept();
    });
    app::PrintHistoryWindow history(print::PrintLogLocation::fromSettings(print::userSettingsFile()),
                                    [](const print::PrintLogEntry&, qint64, qint64) {});
    history.exec();
    return 0;
}
