#pragma once

#include <QString>

namespace kalvora::app {

struct CommandLine;

// What Tesmar does with its command line.
enum class StartupKind {
    Headless,    // pictures, resaving, PDFs, "/hemen": no window
    PrintDialog, // "/yaz": the design's print dialog, then exit 0
    OpenDesign,  // a design path alone: the designer with that design
    Designer,    // no arguments: the designer with a new label
};

// "/yaz" wins over "/hemen"; any of the scripting options keeps the job headless.
StartupKind decideStartup(const CommandLine& cl);

} // namespace kalvora::app
