#include "designer/CommandLine.h"
#include "designer/HeadlessPrint.h"
#include "designer/PrintLogCommands.h"
#include "designer/mainwindow/DesignerStartup.h"
#include "designer/mainwindow/StartupDecision.h"
#include "model/document/BlockDocument.h"
#include "model/document/LabelImage.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <QApplication>

#include <cstdio>

using namespace kalvora;

namespace {

void printError(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// The scriptable jobs: everything runs without a window.
int runHeadless(const app::CommandLine& cl)
{
    if (cl.printLog)
        return app::listPrintLog();
    if (cl.reprintRun > 0)
        return app::reprintHeadless(cl);
    if (cl.design.isEmpty()) {
        printError(QStringLiteral("a design file is needed"));
        return app::Usage;
    }
    BlockDocument document;
    try {
        fileformat::LoadFromTextFile(document, cl.design);
    } catch (const fileformat::ReadError& e) {
        printError(e.message());
        return app::UnreadableDesign;
    }
    if (!cl.resaveOut.isEmpty()) {
        QString error;
        if (!fileformat::SaveToTextFile(document, cl.resaveOut, &error)) {
            printError(error);
            return app::Usage;
        }
    }
    if (!cl.pngOut.isEmpty()) {
        const QImage image = renderLabelImage(document, cl.dpi);
        if (!image.save(cl.pngOut, "PNG")) {
            printError(QStringLiteral("cannot write %1").arg(cl.pngOut));
            return app::Usage;
        }
    }
    if (!cl.previewPdfOut.isEmpty()) {
        if (const int code = app::previewToPdf(document, cl); code != app::Done)
            return code;
    }
    if (cl.printNow)
        return app::printHeadless(document, cl);
    return app::Done;
}

void chooseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char* argv[])
{
    chooseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvora"));
    QString error;
    const auto cl = app::parseCommandLine(app.arguments().mid(1), &error);
    if (!cl) {
        printError(error);
        return app::Usage;
    }
    if (app::decideStartup(*cl) == app::StartupKind::Headless)
        return runHeadless(*cl);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvora"));
    return app::runDesigner(*cl, app::ShellEnvironment::standard(), app::ShellPrompts::standard(),
                            app::PrintCommands::standard());
}
