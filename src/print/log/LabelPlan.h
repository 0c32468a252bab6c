#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kalvora::print {

// The counters one label of a run was drawn with.
struct PlannedLabel {
    qint64 labelNo = 0;    // LabelNo: SAYACGENEL, #ETIKETNO
    qint64 sequenceNo = 0; // SequenceNo: SAYAC
    qint64 recordNo = 0;   // the data set's record (SAYACDATA, DATA.), 0 without data
};

// Consecutive labels drawn from one record.
struct RecordSpan {
    qint64 recordNo = 0;
    qint64 labels = 0;
};

// The labels of a run in order, enough to draw any of them again with the same counters: the
// LabelNo of the first one (one more for each further label) and, run-length coded, the record
// each shows. A run walks its records from the first one and moves on one at a time, so with
// data SequenceNo is the record number; without data it is the LabelNo.
struct LabelPlan {
    qint64 firstLabelNo = 1;
    std::vector<RecordSpan> spans;

    qint64 size() const;
    bool empty() const { return spans.empty(); }
    // Label `index` (0-based) of the plan.
    PlannedLabel at(qint64 index) const;
    // Labels `from` to `to` of the plan, counted from 1, as a plan of their own.
    LabelPlan slice(qint64 from, qint64 to) const;
    // One more label, showing `recordNo`.
    void append(qint64 recordNo);

    // "record*labels" per span, separated by commas: "1*2,2*1,3*1". Parsing refuses anything
    // else, and counts beyond 32 bits.
    QString spansText() const;
    static std::optional<std::vector<RecordSpan>> parseSpans(const QString& text);
};

// The counters of a label given its LabelNo and record number.
PlannedLabel plannedLabel(qint64 labelNo, qint64 recordNo);

} // namespace kalvora::print
