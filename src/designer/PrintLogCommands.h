#pragma once

namespace kalvora::app {

struct CommandLine;

// "--print-log": the runs of the print log on standard output, oldest first, one a line
// (print/log/PrintLogEntry.h, logLine).
int listPrintLog();

// "--reprint RUN [--labels FROM-TO] [--pdf OUT]": loads the run's design, warns on standard
// error when the file changed since, and prints the run's labels (all, or FROM to TO) with
// their records and counters; the reprint is logged as such.
int reprintHeadless(const CommandLine& cl);

} // namespace kalvora::app
