/*
 * Converts a Value between its variants: text, number, date-time and Boolean. The switches go by
 * variant index, which the std::get calls show to be 0 null, 1 qint64, 2 double, 3 QString, 4
 * DateTime and 5 bool. toReal and toWhole both go through toNumber, so texts and date-times are
 * read the same way in every numeric conversion. Any conversion that cannot be made ends in fail
 * with a script message.
 */
#include "script/Conversions.h"

#include "script/DateText.h"
#include "script/NumberText.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <cmath>

namespace kalvora::script {

QString toText(const Value& v, const LocaleFormats& formats)
{
    switch (v.index()) {
    case 1: return wholeNumberText(std::get<qint64>(v), formats);
    case 2: return generalNumberText(std::get<double>(v), formats);
    case 3: return std::get<QString>(v);
    case 4: return dateTimeText(std::get<DateTime>(v), formats);
    case 5: return std::get<bool>(v) ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
    }
}

Value toNumber(const Value& v, const LocaleFormats& formats)
{
    if (isNumber(v))
        return v;
    if (const auto* text = std::get_if<QString>(&v)) {
        // The whole form is tried first, so "42" stays a qint64 and only other numeric texts
        // become reals.
        if (const auto whole = readWholeNumber(*text))
            return *whole;
        if (const auto real = readNumber(*text, formats))
            return *real;
        fail(messages::notANumber(*text));
    }
    if (const auto* moment = std::get_if<DateTime>(&v))
        return moment->serial;
    fail(messages::invalidOperation());
}

double toReal(const Value& v, const LocaleFormats& formats)
{
    const Value n = toNumber(v, formats);
    return isWhole(n) ? double(std::get<qint64>(n)) : std::get<double>(n);
}

qint64 toWhole(const Value& v, const LocaleFormats& formats)
{
    const Value n = toNumber(v, formats);
    if (isWhole(n))
        return std::get<qint64>(n);
    // A real is rounded, and the call fails as too large when roundToWhole gives nothing.
    const auto whole = roundToWhole(std::get<double>(n));
    if (!whole)
        fail(messages::numberTooLarge());
    return *whole;
}

DateTime toDateTime(const Value& v, const LocaleFormats& formats)
{
    if (const auto* moment = std::get_if<DateTime>(&v))
        return *moment;
    if (const auto* text = std::get_if<QString>(&v)) {
        if (const auto read = readDateTime(*text, formats))
            return *read;
        fail(messages::notADate(*text));
    }
    // A number is taken as a serial day count, so 1.5 is noon of the day after the epoch day.
    if (isNumber(v))
        return DateTime{toReal(v, formats)};
    fail(messages::invalidOperation());
}

bool toBoolean(const Value& v)
{
    switch (v.index()) {
    case 0: return false;
    case 1: return std::get<qint64>(v) != 0;
    case 2: return std::get<double>(v) != 0.0;
    case 5: return std::get<bool>(v);
    case 3: {
        // The text is trimmed and compared without regard to case, so " true " is true. Any other
        // text, "1" included, fails.
        const QString text = std::get<QString>(v).trimmed();
        if (text.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default: break;
    }
    fail(messages::invalidOperation());
}

Value realResult(double value)
{
    // NaN and both infinities fail here.
    if (!std::isfinite(value))
        fail(messages::numericOverflow());
    return value;
}

QString checkedText(QString text)
{
    if (text.size() > kMaxTextLength)
        fail(messages::textTooLong());
    return text;
}

} // namespace kalvora::script
