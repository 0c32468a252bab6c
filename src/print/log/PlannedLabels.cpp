/*
 * Drives a reprint through the labels of a LabelPlan. The constructor moves the data set to its
 * first record and enters the first label. Each labelDone advances the label number and the span
 * position, then enters the next label. enterLabel sets the counters and moves the data set
 * forward to the label's record.
 */
#include "print/log/PlannedLabels.h"

#include "data/DataSet.h"
#include "model/document/PaperOptions.h"
#include "print/RunError.h"
#include "print/RunMessages.h"
#include "print/log/PrintLogMessages.h"

namespace kalvora::print {

PlannedLabels::PlannedLabels(PaperOptions& paper, data::DataSet* data, const LabelPlan& plan)
    : m_paper(paper), m_data(data), m_plan(plan), m_labelNo(plan.firstLabelNo)
{
    QString error;
    if (m_data && !m_data->first(&error))
        throw RunError{QString::fromUtf16(NoDataSourceMessage) + error};
    if (more())
        enterLabel();
}

void PlannedLabels::labelDone()
{
    ++m_labelNo;
    // After a span's last label, the position moves to the next span: with spans 5*2, the second
    // labelDone moves on.
    if (++m_inSpan >= m_plan.spans[m_span].labels) {
        ++m_span;
        m_inSpan = 0;
    }
    if (more())
        enterLabel();
}

void PlannedLabels::enterLabel()
{
    const PlannedLabel label = plannedLabel(m_labelNo, m_plan.spans[m_span].recordNo);
    // The counters are narrowed to 32 bits, which parseSpans keeps them within.
    m_paper.LabelNo = std::int32_t(label.labelNo);
    m_paper.SequenceNo = std::int32_t(label.sequenceNo);
    // With no data set, or record 0, only the counters change.
    if (!m_data || label.recordNo == 0)
        return;
    // The data set only moves forward: from record 3 to a label of record 5 takes two next calls.
    while (m_data->recordNo() < label.recordNo && !m_data->eof())
        m_data->next();
    // A record that end of data or a lower position left unreached stops the run.
    if (m_data->recordNo() != label.recordNo)
        throw RunError{QString::fromUtf16(RecordGoneMessage).arg(label.recordNo)};
}

} // namespace kalvora::print
