/*
 * Starts the program: it parses the command line, answers help and version at once, and otherwise
 * decides between a headless job and the designer window. The platform choice and the QApplication
 * are set up before either path runs. Headless jobs follow a fixed precedence and return an exit
 * code without starting an event loop, while the window path hands over to runDesigner.
 */
#include "designer/CommandLine.h"
#include "designer/CommandLineHelp.h"
#include "designer/HeadlessMessages.h"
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
    // Calibration, then the print log, then a reprint take precedence and return at once; a design
    // file is required only when none of them was asked for.
    if (!cl.calibrationPrinter.isEmpty())
        return app::printCalibrationPage(cl);
    if (cl.printLog)
        return app::listPrintLog();
    if (cl.reprintRun > 0)
        return app::reprintHeadless(cl);
    if (cl.design.isEmpty()) {
        printError(QStringLiteral("a design file is needed"));
        return app::Usage;
    }
    // The design-based steps run in order (resave, PNG, PDF preview, print) on the one loaded
    // document, and the first failure stops the rest with its exit code.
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

// Must run before QApplication is constructed, because the platform plugin is chosen then.
// Offscreen is filled in only when the user set no platform and neither an X11 nor a Wayland
// display is present, so an explicit QT_QPA_PLATFORM always wins.
void chooseOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// argv[0] is the program itself and is skipped; the remaining arguments are decoded from the local
// 8-bit encoding.
QStringList argumentsAfterProgram(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    QString error;
    const auto cl = app::parseCommandLine(argumentsAfterProgram(argc, argv), &error);
    if (!cl) {
        printError(error);
        return app::Usage;
    }
    // Help wins over version when both are given, and neither needs a QApplication, so both return
    // before one is created.
    if (cl->help || cl->version) {
        std::fputs((cl->help ? app::helpText() : app::versionText()).toLocal8Bit().constData(), stdout);
        return app::Done;
    }
    const bool headless = app::decideStartup(*cl) == app::StartupKind::Headless;
    if (headless)
        app::keepToolkitNoticesOffStderr();
    chooseOffscreenWithoutDisplay();
    // QApplication keeps references to argc and argv for its whole lifetime; both live in main's
    // scope, which outlasts it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvora"));
    if (headless)
        return runHeadless(*cl);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvora"));
    return app::runDesigner(*cl, app::ShellEnvironment::standard(), app::ShellPrompts::standard(),
                            app::PrintCommands::standard());
}
