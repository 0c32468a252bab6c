/*
 * Counts the labels of a run and steps the data set through its records. The constructor puts the
 * set on its first record and reads how often that record repeats. Each labelDone raises LabelNo,
 * lowers the repeat and, once it is used up, moves to the next record, raises SequenceNo and reads
 * the new repeat. The run ends when the label budget runs out or the data reaches its end.
 */
#include "print/LabelSequence.h"

#include "model/document/PaperOptions.h"
#include "data/DataSet.h"
#include "print/RunError.h"
#include "print/RunMessages.h"

#include <cmath>
#include <limits>

namespace kalvora::print {

namespace {

// The whole number a repeat field holds, if it holds one.
std::optional<std::int32_t> wholeNumber(const QVariant& v)
{
    bool ok = false;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Example: 3.0 gives 3, while 2.5, NaN and 2147483648.0 give nothing, so the cast never
        // overflows.
        if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 2147483648.0)
            return std::int32_t(d);
        return std::nullopt;
    }
    default: {
        // Other types go through their text: " 4 " gives 4, "4.0" gives nothing, and a null value
        // is rejected.
        const int n = v.toString().trimmed().toInt(&ok);
        if (ok && !v.isNull())
            return n;
        return std::nullopt;
    }
    }
}

} // namespace

// With data the budget starts at the int32 maximum, so in practice the end of the data ends the
// run; without data it is EtiketSayisi.
LabelSequence::LabelSequence(PaperOptions& paper, data::DataSet* data, RepeatFieldErrors errors)
    : m_paper(paper), m_data(data), m_errors(errors), m_repeatField(paper.EtiketTekrarAlani.trimmed()),
      m_remaining(data ? std::numeric_limits<std::int32_t>::max() : paper.EtiketSayisi),
      m_repeat(paper.EtiketTekrarSayisi)
{
    if (!m_data)
        return;
    QString error;
    if (!m_data->first(&error))
        throw RunError{QString::fromUtf16(NoDataSourceMessage) + error};
    m_repeat = readRepeat();
}

std::int32_t LabelSequence::readRepeat() const
{
    if (m_repeatField.isEmpty())
        return m_paper.EtiketTekrarSayisi;
    if (m_data->eof()) // an empty data set: its one label
        return 1;
    std::optional<std::int32_t> value;
    const bool known = m_data->fieldIndex(m_repeatField) >= 0;
    if (known)
        value = wholeNumber(m_data->value(m_repeatField));
    if (value)
        return *value;
    if (m_errors == RepeatFieldErrors::CountOnce)
        return 1;
    const char16_t* text = known ? RepeatValueInvalidMessage : RepeatFieldMissingMessage;
    throw RunError{QString::fromUtf16(text).arg(m_repeatField)};
}

void LabelSequence::labelDone()
{
    ++m_paper.LabelNo;
    --m_repeat;
    if (!m_data) {
        ++m_paper.SequenceNo;
    } else if (m_repeat <= 0) {
        // The decrement comes before this check, so a repeat of 0 or below still yields one label
        // for the record.
        m_data->next();
        ++m_paper.SequenceNo;
        if (!m_data->eof())
            m_repeat = readRepeat();
    }
    --m_remaining;
    if (m_data && m_data->eof())
        m_remaining = 0;
}

} // namespace kalvora::print
