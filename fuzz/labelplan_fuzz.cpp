// The record spans of a logged run and the label range of --labels, from arbitrary text: what
// parses prints back to text that parses to the same spans, and a slice of it within its size
// has exactly the labels asked for. Nothing may crash or hang.
#include "print/log/LabelPlan.h"
#include "print/log/Reprint.h"

#include <cstddef>
#include <cstdint>

using namespace kalvora::print;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    parseLabelRange(text);
    const auto spans = LabelPlan::parseSpans(text);
    if (!spans)
        return 0;
    LabelPlan plan{1, *spans};
    const auto again = LabelPlan::parseSpans(plan.spansText());
    if (!again || again->size() != spans->size())
        __builtin_trap();
    const qint64 labels = plan.size();
    if (labels > 0 && labels < (qint64(1) << 40)) {
        const qint64 from = 1 + labels / 3, to = labels - labels / 3;
        if (plan.slice(from, to).size() != to - from + 1)
            __builtin_trap();
    }
    return 0;
}
