#pragma once

#include <QString>

class QWidget;

namespace kalvora::print {
struct PrintLogEntry;
}

namespace kalvora::app {

// "Yeniden Yazdır": prints labels `from` to `to` (counted from 1 within the run) of a logged run
// again from its design file, with the records and counters they had: on the design's printer,
// or, when the run wrote a PDF file, into a PDF file the user names.
// A design file that changed since the run is named in a warning first, and printed all the
// same. `settingsFile` names the print log, which records the reprint. True when it printed.
bool ReprintRun(const print::PrintLogEntry& entry, qint64 from, qint64 to, QWidget* parent,
                const QString& settingsFile);

} // namespace kalvora::app
