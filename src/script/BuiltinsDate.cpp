// Date and time built-ins: the clock and the parts of a date.
#include "script/BuiltinTable.h"
#include "script/Conversions.h"
#include "script/DatePattern.h"
#include "script/DateText.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <cmath>

namespace kalvora::script {

namespace {

// Uses the context's clock when one is set, else the system time, converted to the script's
// DateTime.
DateTime now(const EvalEnv& env)
{
    return fromQDateTime(env.context.clock ? env.context.clock() : QDateTime::currentDateTime());
}

// Fails the script with a not-a-date message, quoting the value as text, when the value cannot be
// split into date and time parts.
CivilTime civil(const Value& v, const EvalEnv& env)
{
    const auto parts = toCivil(toDateTime(v, env.formats));
    if (!parts)
        fail(messages::notADate(toText(v, env.formats)));
    return *parts;
}

} // namespace

Value tarih(std::span<const Value>, const EvalEnv& env)
{
    // The integer part of serial is the date and the fraction is the time, as SAAT's split shows:
    // 45000.75 floors to 45000.
    return DateTime{std::floor(now(env).serial)};
}

// SAAT alone is the current time; SAAT(d) is the hour of d, like the other date parts.
Value saat(std::span<const Value> a, const EvalEnv& env)
{
    if (!a.empty())
        return qint64(civil(a[0], env).time.hour());
    const double serial = now(env).serial;
    // Only the fraction is kept: 45000.75 gives 0.75, the time of day without the date.
    return DateTime{serial - std::floor(serial)};
}

Value tarihSaat(std::span<const Value>, const EvalEnv& env)
{
    return now(env);
}

Value tarihF(std::span<const Value> a, const EvalEnv& env)
{
    // The argument is a pattern applied to the current time; a pattern that formatDateTime rejects
    // fails the script with badFormat.
    const QString pattern = toText(a[0], env.formats);
    const auto text = formatDateTime(now(env), pattern, env.formats);
    if (!text)
        fail(messages::badFormat(pattern));
    return checkedText(*text);
}

Value yil(std::span<const Value> a, const EvalEnv& env)
{
    return qint64(civil(a[0], env).date.year());
}
Value ay(std::span<const Value> a, const EvalEnv& env)
{
    return qint64(civil(a[0], env).date.month());
}
Value gun(std::span<const Value> a, const EvalEnv& env)
{
    return qint64(civil(a[0], env).date.day());
}
Value dakika(std::span<const Value> a, const EvalEnv& env)
{
    return qint64(civil(a[0], env).time.minute());
}
Value saniye(std::span<const Value> a, const EvalEnv& env)
{
    return qint64(civil(a[0], env).time.second());
}

} // namespace kalvora::script
