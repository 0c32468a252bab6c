/*
 * Chooses how the program runs when it has a window. For the print-dialog start-up it loads the
 * design into a window that is never shown and returns without an event loop; otherwise it opens
 * the window on the given design or on a new label and runs the event loop.
 */
#include "designer/mainwindow/DesignerStartup.h"

#include "designer/CommandLine.h"
#include "designer/HeadlessPrint.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ShellTexts.h"
#include "designer/mainwindow/StartupDecision.h"

#include <QApplication>

namespace kalvora::app {

int runPrintDialogStartup(const QString& design, const ShellEnvironment& environment, const ShellPrompts& prompts,
                          const PrintCommands& printing)
{
    TForm1 window(environment, prompts, printing);
    if (!window.openFromCommandLine(design))
        return UnreadableDesign;
    window.printDesign();
    return Done;
}

int runDesigner(const CommandLine& cl, const ShellEnvironment& environment, const ShellPrompts& prompts,
                const PrintCommands& printing)
{
    if (decideStartup(cl) == StartupKind::PrintDialog)
        return runPrintDialogStartup(cl.design, environment, prompts, printing);
    TForm1 window(environment, prompts, printing);
    const bool opened = cl.design.isEmpty() || window.openFromCommandLine(cl.design);
    // A design that cannot be read stops the start-up after the command line.
    if (opened)
        window.finishStartup();
    // The window is shown and the loop runs even when the design failed to load, so the user is
    // left in the designer after the error.
    window.show();
    return QApplication::exec();
}

} // namespace kalvora::app
