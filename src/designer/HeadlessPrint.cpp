/*
 * Runs the windowless print paths: a full print recorded in the print log, a preview written to
 * PDF, and a calibration page. The first two open the design's data set before anything else and
 * pass it on only when the paper's DataKullan is set. Failures arrive as print::RunError and
 * become a message on standard error plus an ExitCode.
 */
#include "designer/HeadlessPrint.h"

#include "designer/CommandLine.h"
#include "model/document/BlockDocument.h"
#include "data/DataSet.h"
#include "print/UserSettingsFile.h"
#include "print/CalibrationPage.h"
#include "print/LabelData.h"
#include "print/PreviewPdf.h"
#include "print/PreviewWalk.h"
#include "print/PrintRun.h"
#include "print/RunError.h"
#include "print/log/LoggedRun.h"
#include "print/log/PrintLogMessages.h"

#include <QFileInfo>
#include <QPrinterInfo>

#include <cstdio>

namespace kalvora::app {

namespace {

void printError(QString text)
{
    // Carriage returns become line breaks, so a message split by "\r" does not overwrite itself on
    // a terminal.
    text.replace(u'\r', u'\n');
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// --pdf, else the design's printer, else the default printer, else the built-in PDF printer.
print::PrintTarget chooseTarget(const BlockDocument& document, const CommandLine& cl)
{
    if (!cl.pdfOut.isEmpty())
        return {QString::fromUtf16(print::BuiltInPdfPrinter), cl.pdfOut};
    const QStringList system = QPrinterInfo::availablePrinterNames();
    const QString stored = document.Paper().YaziciAdi();
    // The stored printer name is used only when an installed printer has exactly that name.
    if (system.contains(stored))
        return {stored, {}};
    const QString fallback = print::defaultPrinterName();
    if (!fallback.isEmpty())
        return {fallback, {}};
    // The fallback file goes in the working folder and takes the design's name minus its last
    // suffix: "a.b.bed" gives "a.b.pdf". It is printed as an absolute path so the user can find
    // it.
    const QString file = QFileInfo(cl.design).completeBaseName() + QStringLiteral(".pdf");
    std::printf("PDF: %s\n", QFileInfo(file).absoluteFilePath().toLocal8Bit().constData());
    return {QString::fromUtf16(print::BuiltInPdfPrinter), file};
}

// Opens the design's data set when it uses one; false after the message on stderr.
bool openData(BlockDocument& document, data::DataSet& data, const CommandLine& cl)
{
    // The design's own folder is set as the data set's base folder before opening.
    data.baseFolder = QFileInfo(cl.design).absolutePath();
    QString message;
    if (print::OpenLabelData(document.Paper(), data, &message))
        return true;
    printError(message);
    return false;
}

} // namespace

int printHeadless(BlockDocument& document, const CommandLine& cl, const print::Reprint* reprint)
{
    data::DataSet data;
    // The data source opens before any printing, so a missing source exits with NoDataSource
    // without touching the printer or the log.
    if (!openData(document, data, cl))
        return NoDataSource;
    try {
        print::RunHooks hooks;
        hooks.verify = cl.verify;
        const auto logged = print::PrintAndLog(
            document, chooseTarget(document, cl), document.Paper().DataKullan ? &data : nullptr, hooks,
            {cl.design, reprint}, print::PrintLogLocation::fromSettings(print::userSettingsFile()));
        // A failed log write is only reported; the exit code stays Done because the labels were
        // printed.
        if (!logged.logError.isEmpty())
            printError(QString::fromUtf16(print::LogFailedMessage).arg(logged.logError));
    } catch (const print::RunError& e) {
        printError(e.message);
        // The error's verification flag separates a barcode failure (5) from any other print
        // failure (4).
        return e.verification ? BarcodeFailed : PrintFailed;
    }
    return Done;
}

int previewToPdf(BlockDocument& document, const CommandLine& cl)
{
    data::DataSet data;
    if (!openData(document, data, cl))
        return NoDataSource;
    try {
        print::RunHooks hooks;
        hooks.verify = cl.verify;
        // Each verification problem the preview walk reports goes to standard error as it comes.
        hooks.problems = [](const print::VerifyProblem& problem) { printError(problem.text()); };
        const auto pages = print::PreviewLabels(document, document.Paper().DataKullan ? &data : nullptr, hooks);
        const PaperOptions& paper = document.Paper();
        QString error;
        // The PDF page size is the paper's full page width and height.
        if (!print::writePreviewPdf(pages, {paper.TamSayfaGenislik, paper.TamSayfaYukseklik}, cl.previewPdfOut,
                                    &error)) {
            printError(error);
            return PrintFailed;
        }
    } catch (const print::RunError& e) {
        printError(e.message);
        // Unlike printHeadless, a RunError here maps to PrintFailed whether or not it came from
        // verification.
        return PrintFailed;
    }
    return Done;
}

int printCalibrationPage(const CommandLine& cl)
{
    try {
        // An empty pdfOut leaves the target as the named printer alone.
        print::printCalibrationPage({cl.calibrationPrinter, cl.pdfOut});
    } catch (const print::RunError& e) {
        printError(e.message);
        return PrintFailed;
    }
    return Done;
}

} // namespace kalvora::app
