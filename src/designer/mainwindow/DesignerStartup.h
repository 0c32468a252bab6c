#pragma once

#include "designer/mainwindow/ShellEnvironment.h"

namespace kalvora::app {

struct CommandLine;

// Runs the designer's window for a command line that is not a headless job: "/yaz" shows the
// design's print dialog and returns 0 once it closes, without saving anything; a design path
// opens the designer on that design; no path opens it on a new label. Returns the exit code.
int runDesigner(const CommandLine& cl, const ShellEnvironment& environment, const ShellPrompts& prompts,
                const PrintCommands& printing);

// "/yaz" alone: loads the design into a main window that is never shown, runs the print dialog
// and returns 0 whatever the user chose there (2 when the design cannot be read).
int runPrintDialogStartup(const QString& design, const ShellEnvironment& environment, const ShellPrompts& prompts,
                          const PrintCommands& printing);

} // namespace kalvora::app
