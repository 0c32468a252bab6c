#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kalvora::app {

// What Tesmar was asked to do on its command line.
struct CommandLine {
    QString design;           // the design to open, if any
    bool printDialog = false; // "/yaz"
    bool printNow = false;    // "/hemen"
    QString pdfOut;           // --pdf OUT.pdf
    QString previewPdfOut;    // --preview-pdf OUT.pdf
    QString pngOut;           // --png OUT.png
    int dpi = 300;            // --dpi N
    QString resaveOut;        // --resave OUT.bed
    bool verify = true;       // barcodes checked before they print; --no-verify turns it off
    bool printLog = false;    // --print-log
    qint64 reprintRun = 0;    // --reprint RUN
    qint64 labelsFrom = 0;    // --labels FROM-TO (0 for every label of the run)
    qint64 labelsTo = 0;

    QString calibrationPrinter; // --calibration-page PRINTER
    bool help = false;          // --help
    bool version = false;       // --version

    // Jobs that need no window: pictures, resaving, printing at once, the preview as a PDF, the
    // calibration page.
    bool headless() const
    {
        return printNow || printLog || reprintRun > 0 || !pngOut.isEmpty() || !resaveOut.isEmpty() || !pdfOut.isEmpty()
               || !previewPdfOut.isEmpty() || !calibrationPrinter.isEmpty();
    }
};

// Parses the arguments after the program name. Switches are recognised only in lower case, as
// they are written, and only as whole arguments; every other argument is part of the design
// path (joined with single spaces). An unknown option or a missing value gives an error text.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString* error);

} // namespace kalvora::app
