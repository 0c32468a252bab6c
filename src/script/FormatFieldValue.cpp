/*
 * Formats a field value for a text block. The value becomes text first; for a number or date
 * setting, that text is read back in the locale and the pattern is applied. Whenever this fails,
 * the plain text is used instead.
 */
#include "script/FormatFieldValue.h"

#include "script/Conversions.h"
#include "script/DatePattern.h"
#include "script/DateText.h"
#include "script/NumberPattern.h"
#include "script/NumberText.h"

#include <cmath>
#include <optional>

namespace kalvora::script {

namespace {

std::optional<QString> asNumber(const QString& text, const QString& pattern, const LocaleFormats& formats)
{
    const auto number = readNumber(text, formats);
    if (!number)
        return std::nullopt;
    double value = *number;
    // Rounds to 4 decimals only below 1e14: 1.23456 becomes 12345.6, then 12346, then 1.2346.
    if (std::fabs(value) < 1e14)
        value = std::round(value * 10000.0) / 10000.0;
    return formatNumber(value, pattern, formats);
}

std::optional<QString> asDate(const Value& value, const QString& text, const QString& pattern,
                              const LocaleFormats& formats)
{
    std::optional<DateTime> moment;
    if (isDateTime(value))
        moment = std::get<DateTime>(value);
    else
        moment = readDateTime(text, formats);
    if (!moment)
        return std::nullopt;
    // floor drops the time of day: a serial of 45000.75 is formatted as day 45000.
    return formatDateTime(DateTime{std::floor(moment->serial)}, pattern, formats);
}

} // namespace

QString FormatFieldValue(TFormatSekli sekli, const QString& gFormat, const Value& value, const LocaleFormats& formats)
{
    if (isNull(value))
        return QString();
    const QString text = toText(value, formats);
    if (gFormat.trimmed().isEmpty())
        return text;
    std::optional<QString> formatted;
    if (sekli == TFormatSekli::fmSayi)
        formatted = asNumber(text, gFormat, formats);
    else if (sekli == TFormatSekli::FmTarih)
        formatted = asDate(value, text, gFormat, formats);
    // fmMetin never sets formatted, so it also ends with the plain text.
    return formatted.value_or(text);
}

} // namespace kalvora::script
