#pragma once

#include <QString>

#include <cstdint>

namespace kalvora {
class PaperOptions;
}
namespace kalvora::data {
class DataSet;
}

namespace kalvora::print {

// How a run treats a repeat field that is missing or holds no whole number: the print run
// ends with an error, the preview counts that record once.
enum class RepeatFieldErrors { EndRun, CountOnce };

// The labels of a run: how many, which record each shows, how often each record repeats, and
// the counters SequenceNo and LabelNo on the paper options. Without a data set it gives
// EtiketSayisi labels; with one, every record from the first EtiketTekrarSayisi times or as
// often as its repeat field says, at least once, and one label for an empty data set.
class LabelSequence {
public:
    // Puts the data set on its first record; throws RunError when it cannot get there.
    LabelSequence(PaperOptions& paper, data::DataSet* data, RepeatFieldErrors errors);

    bool more() const { return m_remaining > 0; }
    // After a label was drawn: counts it and moves to the next record when its repetitions
    // are done. Throws RunError for a bad repeat field when errors end the run.
    void labelDone();

private:
    std::int32_t readRepeat() const;

    PaperOptions& m_paper;
    data::DataSet* m_data;
    RepeatFieldErrors m_errors;
    QString m_repeatField;
    std::int64_t m_remaining;
    std::int32_t m_repeat;
};

} // namespace kalvora::print
