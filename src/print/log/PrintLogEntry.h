#pragma once

#include "print/log/LabelPlan.h"

#include <QDateTime>
#include <QString>

namespace kalvora::print {

enum class RunOutcome { Running, Completed, Cancelled, Failed };

// One run of the print log: who printed what, where, with which data, and how it ended.
struct PrintLogEntry {
    qint64 id = 0;
    QDateTime startedAt; // UTC
    QDateTime finishedAt;
    QString user;
    QString host;
    QString designPath;   // absolute
    QString designSha256; // of the design file's bytes as the run found them; empty for an unsaved design
    QString printer;
    QString printerSettings; // resolution, sheet and printer offsets, as text
    QString pdfFile;         // the file written, when the run went to one
    int labelCount = 0;      // EtiketSayisi
    int repeatCount = 0;     // EtiketTekrarSayisi
    QString repeatField;     // EtiketTekrarAlani
    int startRow = 1;
    int startColumn = 1;
    QString sourceKind;       // "ODBC", "SQLite", ...; empty without data
    QString sourceConnection; // the connection string without its password
    QString sourceQuery;
    LabelPlan labels; // the labels drawn, with their records and counters
    RunOutcome outcome = RunOutcome::Running;
    qint64 outcomeLabel = 0; // the label (counted from 1 in the run) at which it was cancelled or failed
    QString message;         // the error of a failed run
    qint64 reprintOf = 0;    // the run this one reprints, 0 for none
    qint64 reprintFrom = 0;
    qint64 reprintTo = 0;
};

// How the run ended, as the log lists it: "tamamlandı", "iptal edildi: etiket 9", ...
QString outcomeText(const PrintLogEntry& entry);

// The line of `Tesmar --print-log`: id, start time (ISO 8601, UTC), design path, labels
// drawn, outcome and, for a reprint, what it reprints, separated by tabs.
QString logLine(const PrintLogEntry& entry);

} // namespace kalvora::print
