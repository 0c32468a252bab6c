/*
 * Implements --print-log and --reprint against the print log whose location the user settings file
 * gives. Both open the store first, and any failure to reach it exits with Usage after the log's
 * failure message. A reprint looks up the run, plans which labels to print, reloads the run's
 * design and passes it to printHeadless along with that plan.
 */
#include "designer/PrintLogCommands.h"

#include "designer/CommandLine.h"
#include "designer/HeadlessPrint.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"
#include "print/UserSettingsFile.h"
#include "print/log/PrintLogMessages.h"
#include "print/log/PrintLogStore.h"
#include "print/log/Reprint.h"

#include <cstdio>

namespace kalvora::app {

namespace {

void printLine(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

int logUnreachable(const QString& error)
{
    printLine(stderr, QString::fromUtf16(print::LogFailedMessage).arg(error));
    // An unreachable log counts as a usage error, exit code 1.
    return Usage;
}

} // namespace

int listPrintLog()
{
    print::PrintLogStore store(print::PrintLogLocation::fromSettings(print::userSettingsFile()));
    QString error;
    if (!store.open(&error))
        return logUnreachable(error);
    const auto entries = store.list({}, &error);
    if (!entries)
        return logUnreachable(error);
    for (const print::PrintLogEntry& entry : *entries)
        printLine(stdout, print::logLine(entry));
    return Done;
}

int reprintHeadless(const CommandLine& cl)
{
    print::PrintLogStore store(print::PrintLogLocation::fromSettings(print::userSettingsFile()));
    QString error;
    if (!store.open(&error))
        return logUnreachable(error);
    const auto entry = store.find(cl.reprintRun, &error);
    if (!entry) {
        // When find fails without setting an error, the run is taken as absent and the unknown-run
        // message names it; otherwise the store's own error is shown.
        printLine(stderr, error.isEmpty() ? QString::fromUtf16(print::UnknownRunMessage).arg(cl.reprintRun) : error);
        return Usage;
    }
    const auto reprint = print::planReprint(*entry, cl.labelsFrom, cl.labelsTo, &error);
    if (!reprint) {
        printLine(stderr, error);
        return Usage;
    }
    // A changed design only warns; the reprint still goes ahead.
    if (const QString warning = print::designChangeWarning(*entry); !warning.isEmpty())
        printLine(stderr, warning);
    BlockDocument document;
    try {
        fileformat::LoadFromTextFile(document, entry->designPath);
    } catch (const fileformat::ReadError& e) {
        printLine(stderr, e.message());
        return UnreadableDesign;
    }
    // The copy keeps --pdf and --no-verify but points design at the logged path. printHeadless
    // uses that path for the data folder and for the fallback PDF name.
    CommandLine run = cl;
    run.design = entry->designPath;
    return printHeadless(document, run, &*reprint);
}

} // namespace kalvora::app
