/*
 * Maps a parsed command line onto a StartupKind: any scripting output, the print log or a reprint
 * run forces headless mode first, then the print dialog flag, then the immediate-print flag, and
 * otherwise whether a design path was given.
 */
#include "designer/mainwindow/StartupDecision.h"

#include "designer/CommandLine.h"

namespace kalvora::app {

StartupKind decideStartup(const CommandLine& cl)
{
    const bool scripted = !cl.pngOut.isEmpty() || !cl.resaveOut.isEmpty() || !cl.pdfOut.isEmpty()
                          || !cl.previewPdfOut.isEmpty() || !cl.calibrationPrinter.isEmpty() || cl.printLog
                          || cl.reprintRun > 0;
    if (scripted)
        return StartupKind::Headless;
    if (cl.printDialog)
        return StartupKind::PrintDialog;
    // This test is reached only without printDialog, which is why that flag wins when both are
    // set.
    if (cl.printNow)
        return StartupKind::Headless;
    return cl.design.isEmpty() ? StartupKind::Designer : StartupKind::OpenDesign;
}

} // namespace kalvora::app
