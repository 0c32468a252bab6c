#pragma once

#include <QString>

#include <cstdint>
#include <variant>

class QVariant;

namespace kalvora::script {

// A point in time as a day count: whole days since 30 December 1899, the fraction is the time
// of day. Dates and times of expressions and fields travel in this form, so that a date plus a
// number of days is plain arithmetic.
struct DateTime {
    double serial = 0.0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The value of an expression or of a data field: null, a whole number, a real number, a text,
// a date-time or a Boolean.
using Value = std::variant<std::monostate, qint64, double, QString, DateTime, bool>;

inline bool isNull(const Value& v)
{
    return std::holds_alternative<std::monostate>(v);
}
inline bool isWhole(const Value& v)
{
    return std::holds_alternative<qint64>(v);
}
inline bool isReal(const Value& v)
{
    return std::holds_alternative<double>(v);
}
inline bool isNumber(const Value& v)
{
    return isWhole(v) || isReal(v);
}
inline bool isText(const Value& v)
{
    return std::holds_alternative<QString>(v);
}
inline bool isDateTime(const Value& v)
{
    return std::holds_alternative<DateTime>(v);
}
inline bool isBoolean(const Value& v)
{
    return std::holds_alternative<bool>(v);
}

// A database value as a script value: integers stay whole, floating-point and decimal numbers
// become real, dates and times become DateTime, Booleans stay Booleans, null and invalid
// variants become null, everything else its text.
Value valueFromVariant(const QVariant& v);

} // namespace kalvora::script
