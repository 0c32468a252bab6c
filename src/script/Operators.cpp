/*
 * Evaluates the script's prefix and binary operators on dynamically typed Values. applyBinary
 * routes each operator to text joining, comparison, logic or arithmetic. Arithmetic tries, in
 * order, null propagation, joining two texts, date arithmetic and then numbers; numeric converts
 * texts that read as numbers. Whole operands stay qint64 while the checked builtins report no
 * overflow; otherwise the result is computed in double and passed through realResult. Errors leave
 * through fail with the invalidOperation, divisionByZero or numericOverflow message.
 */
#include "script/Operators.h"

#include "script/Conversions.h"
#include "script/DateText.h"
#include "script/NumberText.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kalvora::script {

namespace {

[[noreturn]] void invalid()
{
    fail(messages::invalidOperation());
}

// A number operand: numbers as they are, texts that read as numbers; nothing otherwise.
std::optional<Value> numeric(const Value& v, const LocaleFormats& formats)
{
    if (isNumber(v))
        return v;
    if (const auto* text = std::get_if<QString>(&v)) {
        // Reading as a whole number comes first, so "12" stays whole. Only text that fails it is
        // read as a real, e.g. "1,5" where the locale's decimal separator is a comma.
        if (const auto whole = readWholeNumber(*text))
            return Value(*whole);
        if (const auto real = readNumber(*text, formats))
            return Value(*real);
    }
    return std::nullopt;
}

double real(const Value& n)
{
    // Expects a number Value; std::get throws std::bad_variant_access for any other alternative.
    return isWhole(n) ? double(std::get<qint64>(n)) : std::get<double>(n);
}

std::optional<qint64> wholeArithmetic(BinaryOp op, qint64 a, qint64 b)
{
    qint64 r = 0;
    // Starts as true so that any operator outside the three cases yields nothing, which sends
    // Divide and Power on to the real path.
    bool overflow = true;
    switch (op) {
    case BinaryOp::Add: overflow = __builtin_add_overflow(a, b, &r); break;
    case BinaryOp::Subtract: overflow = __builtin_sub_overflow(a, b, &r); break;
    case BinaryOp::Multiply: overflow = __builtin_mul_overflow(a, b, &r); break;
    default: break;
    }
    return overflow ? std::nullopt : std::optional(r);
}

Value wholeDivision(BinaryOp op, qint64 a, qint64 b)
{
    if (b == 0)
        fail(messages::divisionByZero());
    // Division by -1 is done as a real negation of a, so -9223372036854775808 DIV -1 does not
    // overflow qint64. MOD by -1 is always 0.
    if (b == -1) // the one quotient that leaves 64 bits
        return op == BinaryOp::Modulo ? Value(qint64(0)) : realResult(-double(a));
    // C++ integer division truncates toward zero and the remainder takes the sign of a, e.g. -7
    // DIV 2 is -3 and -7 MOD 2 is -1.
    return op == BinaryOp::Modulo ? a % b : a / b;
}

Value realArithmetic(BinaryOp op, double a, double b)
{
    switch (op) {
    case BinaryOp::Add: return realResult(a + b);
    case BinaryOp::Subtract: return realResult(a - b);
    case BinaryOp::Multiply: return realResult(a * b);
    case BinaryOp::Divide:
        if (b == 0.0)
            fail(messages::divisionByZero());
        return realResult(a / b);
    // Any other operator is taken as a power; a NaN result such as (-8) ^ 0.5 is an invalid
    // operation, not a value.
    default: {
        const double r = std::pow(a, b);
        if (std::isnan(r))
            invalid();
        return realResult(r);
    }
    }
}

std::optional<Value> dateArithmetic(BinaryOp op, const Value& a, const Value& b, const LocaleFormats& formats)
{
    const bool dateA = isDateTime(a), dateB = isDateTime(b);
    if (!dateA && !dateB)
        return std::nullopt;
    // The difference of two date serials is returned as a number.
    if (op == BinaryOp::Subtract && dateA && dateB)
        return realResult(std::get<DateTime>(a).serial - std::get<DateTime>(b).serial);
    const auto days = numeric(dateA ? b : a, formats);
    // Only date + number, number + date and date - number are allowed. Number - date, any other
    // operator with a date, or a non-numeric other operand fails.
    const bool fits = op == BinaryOp::Add ? dateA != dateB : (op == BinaryOp::Subtract && dateA);
    if (!days || !fits)
        invalid();
    const double base = std::get<DateTime>(dateA ? a : b).serial;
    const double serial = op == BinaryOp::Add ? base + real(*days) : base - real(*days);
    // A finite date serial plus a huge number of days can reach infinity, which is reported as
    // overflow.
    if (!std::isfinite(serial))
        fail(messages::numericOverflow());
    return DateTime{serial};
}

Value arithmetic(BinaryOp op, const Value& a, const Value& b, const LocaleFormats& formats)
{
    if (isNull(a) || isNull(b))
        return std::monostate{};
    // Two texts are joined by + even when both read as numbers, e.g. "1" + "2" gives "12". A text
    // with a number is added as a number.
    if (op == BinaryOp::Add && isText(a) && isText(b))
        return checkedText(std::get<QString>(a) + std::get<QString>(b));
    // Dates are handled before plain numbers, so a date never reaches numeric, toWhole or real.
    if (auto date = dateArithmetic(op, a, b, formats))
        return *date;
    const auto na = numeric(a, formats), nb = numeric(b, formats);
    if (!na || !nb)
        invalid();
    if (op == BinaryOp::WholeDivide || op == BinaryOp::Modulo)
        return wholeDivision(op, toWhole(*na, formats), toWhole(*nb, formats));
    // When whole arithmetic overflows, or the operator is Divide or Power, the computation falls
    // through and is done in double; e.g. 2^62 + 2^62 comes out as a real.
    if (isWhole(*na) && isWhole(*nb)) {
        if (const auto r = wholeArithmetic(op, std::get<qint64>(*na), std::get<qint64>(*nb)))
            return *r;
    }
    return realArithmetic(op, real(*na), real(*nb));
}

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// -1, 0 or 1 for two values that are not null.
int compare(const Value& a, const Value& b, const LocaleFormats& formats)
{
    if (isText(a) && isText(b))
        return threeWay(std::get<QString>(a).compare(std::get<QString>(b)), 0);
    if (isBoolean(a) || isBoolean(b)) {
        // A Boolean compares only with another Boolean, and false sorts before true.
        if (!isBoolean(a) || !isBoolean(b))
            invalid();
        return threeWay(std::get<bool>(a), std::get<bool>(b));
    }
    if (isDateTime(a) || isDateTime(b))
        return threeWay(toDateTime(a, formats).serial, toDateTime(b, formats).serial);
    const auto na = numeric(a, formats), nb = numeric(b, formats);
    if (!na || !nb) // a number against a text that is no number: compare the texts
        return threeWay(toText(a, formats).compare(toText(b, formats)), 0);
    // Two whole numbers compare as qint64, so values above 2^53 keep their exact order. Mixed
    // pairs compare as double.
    if (isWhole(*na) && isWhole(*nb))
        return threeWay(std::get<qint64>(*na), std::get<qint64>(*nb));
    return threeWay(real(*na), real(*nb));
}

bool comparison(BinaryOp op, const Value& a, const Value& b, const LocaleFormats& formats)
{
    // Null equals only null, and every ordering comparison that involves a null is false.
    if (isNull(a) || isNull(b)) {
        const bool same = isNull(a) && isNull(b);
        return op == BinaryOp::Equal ? same : op == BinaryOp::NotEqual ? !same : false;
    }
    const int c = compare(a, b, formats);
    switch (op) {
    case BinaryOp::Equal: return c == 0;
    case BinaryOp::NotEqual: return c != 0;
    case BinaryOp::Less: return c < 0;
    case BinaryOp::LessEqual: return c <= 0;
    case BinaryOp::Greater: return c > 0;
    default: return c >= 0;
    }
}

Value logic(BinaryOp op, const Value& a, const Value& b, const LocaleFormats& formats)
{
    const bool isAnd = op == BinaryOp::And;
    // Two numbers combine bit by bit after toWhole, e.g. 6 AND 3 is 2. Otherwise at least one side
    // must be a Boolean, and the other is read with toBoolean.
    if (isNumber(a) && isNumber(b)) {
        const qint64 x = toWhole(a, formats), y = toWhole(b, formats);
        return isAnd ? (x & y) : (x | y);
    }
    if (!isBoolean(a) && !isBoolean(b))
        invalid();
    const bool x = toBoolean(a), y = toBoolean(b);
    // in_place_type builds the bool alternative explicitly rather than leaving the choice of
    // alternative to conversion.
    return Value(std::in_place_type<bool>, isAnd ? (x && y) : (x || y));
}

} // namespace

Value applyUnary(UnaryOp op, const Value& v, const LocaleFormats& formats)
{
    // Null passes through every prefix operator unchanged.
    if (isNull(v))
        return v;
    if (op == UnaryOp::Not) {
        // NOT on a whole number is the bitwise complement, e.g. NOT 0 is -1. On a Boolean or text
        // it is logical, and on a real it fails.
        if (isWhole(v))
            return ~std::get<qint64>(v);
        if (isBoolean(v) || isText(v))
            return Value(std::in_place_type<bool>, !toBoolean(v));
        invalid();
    }
    const auto n = numeric(v, formats);
    if (!n)
        invalid();
    if (op == UnaryOp::Plus)
        return *n;
    // Negating the minimum qint64 would overflow, so that value and all reals are negated in
    // double.
    if (isWhole(*n) && std::get<qint64>(*n) != std::numeric_limits<qint64>::min())
        return -std::get<qint64>(*n);
    return -real(*n);
}

Value applyBinary(BinaryOp op, const Value& a, const Value& b, const LocaleFormats& formats)
{
    switch (op) {
    // & turns both sides into text first, so numbers, dates and null are joined in their text
    // form.
    case BinaryOp::Join: return checkedText(toText(a, formats) + toText(b, formats));
    case BinaryOp::Equal:
    case BinaryOp::NotEqual:
    case BinaryOp::Less:
    case BinaryOp::LessEqual:
    case BinaryOp::Greater:
    case BinaryOp::GreaterEqual: return Value(std::in_place_type<bool>, comparison(op, a, b, formats));
    case BinaryOp::And:
    case BinaryOp::Or: return logic(op, a, b, formats);
    default: return arithmetic(op, a, b, formats);
    }
}

} // namespace kalvora::script
