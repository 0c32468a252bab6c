/*
 * Turns a log entry into its outcome text and its tab-separated listing line. Free-text fields are
 * flattened first, so no field can break the line or add a column.
 */
#include "print/log/PrintLogEntry.h"

#include "print/log/PrintLogMessages.h"

#include <QStringList>

namespace kalvora::print {

namespace {

// A field of a tab-separated line: its tabs and line breaks become spaces.
QString field(QString text)
{
    for (QChar c : {u'\t', u'\r', u'\n'})
        text.replace(c, u' ');
    return text;
}

} // namespace

QString outcomeText(const PrintLogEntry& entry)
{
    switch (entry.outcome) {
    case RunOutcome::Running: return QString::fromUtf16(RunningText);
    case RunOutcome::Completed: return QString::fromUtf16(CompletedText);
    // The cancelled and failed texts carry the label at which the run stopped, and the failed text
    // also carries the error message.
    case RunOutcome::Cancelled: return QString::fromUtf16(CancelledText).arg(entry.outcomeLabel);
    case RunOutcome::Failed: return QString::fromUtf16(FailedText).arg(entry.outcomeLabel).arg(entry.message);
    }
    // Reached only for a value outside the enum.
    return {};
}

QString logLine(const PrintLogEntry& entry)
{
    // The label column counts the labels drawn, from the plan, not the design's labelCount.
    QStringList fields{QString::number(entry.id), entry.startedAt.toString(Qt::ISODate), field(entry.designPath),
                       QString::number(entry.labels.size()), field(outcomeText(entry))};
    // The reprint column is added only when reprintOf is above 0.
    if (entry.reprintOf > 0)
        fields << QString::fromUtf16(ReprintText).arg(entry.reprintOf).arg(entry.reprintFrom).arg(entry.reprintTo);
    return fields.join(u'\t');
}

} // namespace kalvora::print
