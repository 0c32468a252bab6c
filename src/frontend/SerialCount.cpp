/*
 * Computes the printed-count text from the two serial fields, reading each one as a trimmed
 * decimal int.
 */
#include "frontend/SerialCount.h"

#include <algorithm>

namespace kalvora::frontend {

std::optional<int> ReadWholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

namespace {

std::optional<qint64> rangeCount(const QString& start, const QString& end)
{
    const auto first = ReadWholeNumber(start);
    const auto last = ReadWholeNumber(end);
    if (!first || !last)
        return std::nullopt;
    // Done in 64 bits so that the widest int range still fits; start "10" and end "12" give 3,
    // start "5" and end "3" give -1.
    return qint64(*last) - qint64(*first) + 1;
}

} // namespace

QString CountAfterStartTyped(const QString& start, const QString& end)
{
    const auto count = rangeCount(start, end);
    return QString::number(count ? std::max<qint64>(0, *count) : 0);
}

QString CountAfterEndTyped(const QString& start, const QString& end)
{
    return QString::number(rangeCount(start, end).value_or(0));
}

} // namespace kalvora::frontend
