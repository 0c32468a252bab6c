#pragma once

#include "print/log/LabelPlan.h"

namespace kalvora {
class PaperOptions;
}
namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

// The labels of a reprint: those of a plan, each with the counters and the record it had in
// the run it comes from, instead of the design's counts and repeats. It sets LabelNo and
// SequenceNo on the paper options and moves the data set forward to each label's record.
class PlannedLabels {
public:
    // Puts the data set on the first label's record; throws RunError when it is not there.
    PlannedLabels(PaperOptions& paper, data::DataSet* data, const LabelPlan& plan);

    bool more() const { return m_span < m_plan.spans.size(); }
    void labelDone();

private:
    void enterLabel();

    PaperOptions& m_paper;
    data::DataSet* m_data;
    const LabelPlan& m_plan;
    std::size_t m_span = 0;
    qint64 m_inSpan = 0; // labels of the current span already drawn
    qint64 m_labelNo;
};

} // namespace kalvora::print
