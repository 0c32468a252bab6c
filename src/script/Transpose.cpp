// TRANSPOZE: a pair of signed whole numbers written in a text, and its transposed pair.
#include "script/BuiltinTable.h"
#include "script/Conversions.h"
#include "script/NumberText.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

namespace kalvora::script {

namespace {

struct Pair {
    qint64 first = 0;
    qint64 second = 0;
};

qint64 signedNumber(const QString& text)
{
    const auto n = readWholeNumber(text);
    if (!n || *n <= -1000000000000LL || *n >= 1000000000000LL)
        fail(messages::notAWholeNumber(text));
    return *n;
}

// The first sign from the third character on starts the first number, the last sign starts
// the second, which runs to the end.
Pair readPair(const QString& s)
{
    qsizetype first = -1, last = -1;
    for (qsizetype i = 2; i < s.size(); ++i) {
        if (s[i] == u'+' || s[i] == u'-') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0 || first == last)
        fail(messages::notAWholeNumber(s));
    return {signedNumber(s.mid(first, last - first)), signedNumber(s.mid(last))};
}

QString signedText(qint64 n, int digits)
{
    return (n < 0 ? u'-' : u'+') + QStringLiteral("%1").arg(n < 0 ? -n : n, digits, 10, QLatin1Char('0'));
}

QString pairText(Pair p)
{
    return signedText(p.first, 4) + u' ' + signedText(p.second, 3);
}

} // namespace

Value transpoze(std::span<const Value> a, const EvalEnv& env)
{
    const qint64 form = toWhole(a[1], env.formats);
    if (form != 1 && form != 2)
        return QString();
    const Pair given = readPair(toText(a[0], env.formats));
    const Pair transposed{given.first + given.second, -given.second};
    const bool swap =
        (given.first < 0 && given.second < 0) || (transposed.first > 0 && transposed.second > 0) || given.first == 0;
    const bool transposedWanted = (form == 1) != swap;
    return pairText(transposedWanted ? transposed : given);
}

} // namespace kalvora::script
