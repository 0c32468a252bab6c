#pragma once

#include "print/PrintRun.h"
#include "print/log/PrintLogLocation.h"

namespace kalvora::print {

struct Reprint;

// What a logged run knows beyond the document: its design file and, for a reprint, what it
// reprints (null for a run of its own).
struct RunSource {
    QString designPath;
    const Reprint* reprint = nullptr;
};

struct LoggedRunResult {
    int sheets = 0;
    QString logError; // the log could not be written (the labels were printed all the same)
};

// PrintLabels with an entry in the print log: added as the run starts, completed when it
// ends, cancelled (`cancel`, asked before every label) or fails; a reprint runs its plan's labels. An error of the
// run is rethrown as RunError once the log holds it. A log that cannot be reached does not
// keep the labels from printing; its message comes back in logError.
LoggedRunResult PrintAndLog(BlockDocument& document, const PrintTarget& target, data::DataSet* data,
                            const RunHooks& hooks, const RunSource& source, const PrintLogLocation& log,
                            const std::function<bool()>& cancel = {});

} // namespace kalvora::print
