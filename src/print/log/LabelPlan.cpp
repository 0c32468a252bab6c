/*
 * Keeps a run-length list of the record each label of a run showed, and answers lookups, slices,
 * appends and a text form from it. at and slice walk the spans, adding up label counts to find a
 * position. append lengthens the last span when the record repeats. spansText and parseSpans
 * convert to and from "record*labels" pairs.
 */
#include "print/log/LabelPlan.h"

#include <QStringList>

#include <algorithm>

namespace kalvora::print {

PlannedLabel plannedLabel(qint64 labelNo, qint64 recordNo)
{
    // Without data, the record is 0 and SequenceNo equals LabelNo: plannedLabel(7, 0) gives {7, 7,
    // 0}, while plannedLabel(7, 3) gives {7, 3, 3}.
    return {labelNo, recordNo > 0 ? recordNo : labelNo, recordNo};
}

qint64 LabelPlan::size() const
{
    qint64 n = 0;
    for (const RecordSpan& span : spans)
        n += span.labels;
    return n;
}

PlannedLabel LabelPlan::at(qint64 index) const
{
    qint64 before = 0;
    for (const RecordSpan& span : spans) {
        // Example: with spans 1*2,2*1, index 2 misses the first span (2 < 2 fails) but falls in
        // the second (2 < 3), so the label shows record 2.
        if (index < before + span.labels)
            return plannedLabel(firstLabelNo + index, span.recordNo);
        before += span.labels;
    }
    // An index past the last label gives an all-zero label.
    return {};
}

LabelPlan LabelPlan::slice(qint64 from, qint64 to) const
{
    LabelPlan part;
    // For a plan that starts at label 10, slicing from 3 starts at label 12.
    part.firstLabelNo = firstLabelNo + from - 1;
    qint64 first = 1; // the plan's number of the span's first label
    for (const RecordSpan& span : spans) {
        const qint64 last = first + span.labels - 1;
        // This counts the overlap of the span's labels [first, last] with [from, to]. For spans
        // 1*2,2*1,3*1 sliced 2..3, the slice is 1*1,2*1, and the third span's count of 0 is
        // dropped.
        const qint64 count = std::min(last, to) - std::max(first, from) + 1;
        if (count > 0)
            part.spans.push_back({span.recordNo, count});
        first = last + 1;
    }
    return part;
}

void LabelPlan::append(qint64 recordNo)
{
    // Consecutive labels of the same record merge into one span, while a record that comes back
    // later opens a new span.
    if (!spans.empty() && spans.back().recordNo == recordNo)
        ++spans.back().labels;
    else
        spans.push_back({recordNo, 1});
}

QString LabelPlan::spansText() const
{
    QStringList parts;
    for (const RecordSpan& span : spans)
        parts << QStringLiteral("%1*%2").arg(span.recordNo).arg(span.labels);
    return parts.join(u',');
}

std::optional<std::vector<RecordSpan>> LabelPlan::parseSpans(const QString& text)
{
    std::vector<RecordSpan> spans;
    // Empty text is an empty list, not a failure.
    if (text.isEmpty())
        return spans;
    for (const QString& part : text.split(u',')) {
        const QStringList pair = part.split(u'*');
        bool recordOk = false, labelsOk = false;
        // Each part needs exactly one '*', so "1*2*3" and the empty part left by a trailing comma
        // are both refused.
        if (pair.size() != 2)
            return std::nullopt;
        const RecordSpan span{pair[0].toLongLong(&recordOk), pair[1].toLongLong(&labelsOk)};
        // A run counts its labels and records in 32 bits (LabelNo, SequenceNo).
        constexpr qint64 Most = 2147483647;
        if (!recordOk || !labelsOk || span.recordNo < 0 || span.recordNo > Most || span.labels < 1
            || span.labels > Most)
            return std::nullopt;
        spans.push_back(span);
    }
    return spans;
}

} // namespace kalvora::print
