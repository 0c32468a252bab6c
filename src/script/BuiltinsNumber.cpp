// Number built-ins: conversions, aggregates, rounding, whole-number division and chance.
#include "script/BuiltinTable.h"
#include "script/Conversions.h"
#include "script/NumberText.h"
#include "script/Operators.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <QRandomGenerator>
#include <QVarLengthArray>

#include <algorithm>

#include <cmath>
#include <limits>

namespace kalvora::script {

namespace {

double real(const Value& v, const EvalEnv& env)
{
    return toReal(v, env.formats);
}

// A real number that is whole and fits 64 bits as a whole number, otherwise as it is.
Value wholeIfPossible(double r)
{
    // The bounds are -2^63, which is included, and 2^63, which is excluded because it does not fit
    // a qint64. NaN fails both comparisons, so it and every out-of-range value go through
    // realResult.
    if (r >= -9223372036854775808.0 && r < 9223372036854775808.0)
        return qint64(r);
    return realResult(r);
}

// The arguments that are not null, as numbers; aggregates leave out null values.
QVarLengthArray<Value, 8> numbers(std::span<const Value> args, const EvalEnv& env)
{
    // QVarLengthArray holds up to eight values without a heap allocation.
    QVarLengthArray<Value, 8> out;
    for (const Value& v : args) {
        if (!isNull(v))
            out.push_back(toNumber(v, env.formats));
    }
    return out;
}

Value sum(std::span<const Value> args, const EvalEnv& env)
{
    // The total starts from whole 0, so a call whose arguments are all null sums to 0 rather than
    // null.
    Value total = qint64(0);
    for (const Value& n : numbers(args, env))
        total = applyBinary(BinaryOp::Add, total, n, env.formats);
    return total;
}

template <typename Better> Value extreme(std::span<const Value> args, const EvalEnv& env, Better better)
{
    const auto values = numbers(args, env);
    // Unlike sum, an argument list with no non-null values gives null here.
    if (values.isEmpty())
        return std::monostate{};
    Value best = values.front();
    // Values are compared as reals, but the one kept is the original whole or real value. Because
    // better is strict, the first of several equal values wins: for (3, 3.0) the whole 3 is
    // returned.
    for (const Value& n : values) {
        if (better(toReal(n, env.formats), toReal(best, env.formats)))
            best = n;
    }
    return best;
}

} // namespace

Value sayidanYaziya(std::span<const Value> a, const EvalEnv& env)
{
    return toText(toNumber(a[0], env.formats), env.formats);
}

Value tamsayidanYaziya(std::span<const Value> a, const EvalEnv& env)
{
    return wholeNumberText(toWhole(a[0], env.formats), env.formats);
}

Value yazidanSayiya(std::span<const Value> a, const EvalEnv& env)
{
    return real(a[0], env);
}

Value yazidanTamsayiya(std::span<const Value> a, const EvalEnv& env)
{
    const QString s = toText(a[0], env.formats);
    // Text that readWholeNumber does not accept fails with notAWholeNumber. It is not read as a
    // real and rounded, as toWhole would do.
    const auto whole = readWholeNumber(s);
    if (!whole)
        fail(messages::notAWholeNumber(s));
    return *whole;
}

Value topla(std::span<const Value> a, const EvalEnv& env)
{
    return sum(a, env);
}

Value ortalama(std::span<const Value> a, const EvalEnv& env)
{
    // numbers() runs here for the count and again inside sum. Both skip nulls, so (2, null, 4)
    // gives 6 / 2 = 3.
    const qsizetype count = numbers(a, env).size();
    if (count == 0)
        return std::monostate{};
    // The mean is always a real, even when the sum is whole.
    return realResult(toReal(sum(a, env), env.formats) / double(count));
}

Value enBuyuk(std::span<const Value> a, const EvalEnv& env)
{
    return extreme(a, env, [](double x, double best) { return x > best; });
}

Value enKucuk(std::span<const Value> a, const EvalEnv& env)
{
    return extreme(a, env, [](double x, double best) { return x < best; });
}

Value frac(std::span<const Value> a, const EvalEnv& env)
{
    const double x = real(a[0], env);
    // The sign follows x: -2.75 gives -0.75.
    return x - std::trunc(x);
}

Value intPart(std::span<const Value> a, const EvalEnv& env)
{
    return std::trunc(real(a[0], env));
}

Value pozitif(std::span<const Value> a, const EvalEnv& env)
{
    const Value n = toNumber(a[0], env.formats);
    // The lowest qint64 has no positive counterpart, so it takes the real branch and comes back as
    // the double 2^63.
    if (isWhole(n) && std::get<qint64>(n) != std::numeric_limits<qint64>::min())
        return std::abs(std::get<qint64>(n));
    return std::fabs(toReal(n, env.formats));
}

Value yuvarla(std::span<const Value> a, const EvalEnv& env)
{
    const Value n = toNumber(a[0], env.formats);
    // std::nearbyint follows the current rounding mode; under the default one, halves go to even,
    // so 2.5 gives 2 and 3.5 gives 4.
    return isWhole(n) ? n : wholeIfPossible(std::nearbyint(std::get<double>(n)));
}

Value divFunction(std::span<const Value> a, const EvalEnv& env)
{
    return applyBinary(BinaryOp::WholeDivide, a[0], a[1], env.formats);
}

Value modFunction(std::span<const Value> a, const EvalEnv& env)
{
    return applyBinary(BinaryOp::Modulo, a[0], a[1], env.formats);
}

Value rastgele(std::span<const Value> a, const EvalEnv& env)
{
    const qint64 bound = toWhole(a[0], env.formats);
    // A bound of 0 or less gives 0 without drawing a number.
    if (bound <= 0)
        return qint64(0);
    // A random source set in the context takes precedence over the global generator.
    const qint64 r = env.context.random ? env.context.random(bound) : QRandomGenerator::global()->bounded(bound);
    // The clamp keeps the context source's result within 0 to bound-1; a source returning 10 for
    // bound 6 gives 5.
    return std::clamp<qint64>(r, 0, bound - 1);
}

Value isNullFunction(std::span<const Value> a, const EvalEnv&)
{
    // Only null and the empty text count as empty; whitespace-only text, 0 and false do not.
    const bool empty = isNull(a[0]) || (isText(a[0]) && std::get<QString>(a[0]).isEmpty());
    return Value(std::in_place_type<bool>, empty);
}

} // namespace kalvora::script
