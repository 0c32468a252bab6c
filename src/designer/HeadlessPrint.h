#pragma once

#include <QString>

namespace kalvora {
class BlockDocument;
}

namespace kalvora::print {
struct Reprint;
}

namespace kalvora::app {

struct CommandLine;

// The exit codes of Tesmar.
enum ExitCode { Done = 0, Usage = 1, UnreadableDesign = 2, NoDataSource = 3, PrintFailed = 4, BarcodeFailed = 5 };

// "/hemen": prints the loaded design with its stored settings and no window, to --pdf when
// given, else to the design's printer, the default printer or the built-in "PDF" (which writes
// DESIGN.pdf in the current folder and names it on standard output). The run goes into the
// print log; with `reprint`, it prints that reprint's labels.
int printHeadless(BlockDocument& document, const CommandLine& cl, const print::Reprint* reprint = nullptr);

// "--preview-pdf": the preview walk's pages written to a PDF file.
int previewToPdf(BlockDocument& document, const CommandLine& cl);

// "--calibration-page PRINTER": the printer's calibration page, to --pdf when given.
int printCalibrationPage(const CommandLine& cl);

} // namespace kalvora::app
