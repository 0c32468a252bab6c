// Money and number-text built-ins: amounts with patterns, whole and fractional parts, ARTEK.
#include "script/BuiltinTable.h"
#include "script/Conversions.h"
#include "script/DecimalDigits.h"
#include "script/NumberPattern.h"
#include "script/NumberText.h"
#include "script/PrintfFormat.h"

#include <cmath>

namespace kalvora::script {

namespace {

// ARTEK's substitutes for the digits 0 to 9.
constexpr char16_t kArtekTable[] = u"ABCDEFGHIJ";

// This is shared by the fixed-currency writers. The first argument goes through toReal, so whole
// numbers, numeric texts and date-times are all turned into a real before the pattern is applied.
Value amount(std::span<const Value> a, const EvalEnv& env, QStringView pattern)
{
    return formatNumber(toReal(a[0], env.formats), pattern, env.formats);
}

} // namespace

Value sayiFormatla(std::span<const Value> a, const EvalEnv& env)
{
    // The first two arguments are joined with a comma into one pattern. For arguments "#,##0" and
    // "00", formatNumber gets "#,##0,00", and the number it formats is the third argument.
    const QString pattern = toText(a[0], env.formats) + u',' + toText(a[1], env.formats);
    return formatNumber(toReal(a[2], env.formats), pattern, env.formats);
}

Value format(std::span<const Value> a, const EvalEnv& env)
{
    return formatPrintf(toText(a[0], env.formats), a[1], env.formats);
}

Value tlYaz(std::span<const Value> a, const EvalEnv& env)
{
    return amount(a, env, u"#,###,##0.00 TL");
}
Value yeniTlYaz(std::span<const Value> a, const EvalEnv& env)
{
    return amount(a, env, u"#,###,##0.00 YTL");
}
Value usdYaz(std::span<const Value> a, const EvalEnv& env)
{
    return amount(a, env, u"$ #,###,##0.00");
}
Value euroYaz(std::span<const Value> a, const EvalEnv& env)
{
    return amount(a, env, u"€ #,###,##0.00");
}

Value tamYaz(std::span<const Value> a, const EvalEnv& env)
{
    // std::trunc drops the fraction toward zero, so -7.9 becomes -7. The sign is kept apart and
    // the digits come from the magnitude.
    const double x = std::trunc(toReal(a[0], env.formats));
    const DecimalDigits d = decimalDigitsOf(std::fabs(x));
    // An empty digit list stands for zero, which is written as "0".
    const std::string digits = d.digits.empty() ? std::string("0") : wholeDigits(d);
    return localizedNumber((x < 0 ? "-" : "") + digits, env.formats);
}

Value kurusYaz(std::span<const Value> a, const EvalEnv& env)
{
    const double x = toReal(a[0], env.formats);
    // Only the fraction part is formatted: 12.345 gives 0.345, written with two decimals.
    return formatNumber(x - std::trunc(x), u"#,##0.00", env.formats);
}

Value artek(std::span<const Value> a, const EvalEnv& env)
{
    // The number is first written as locale text, so its digits are the ones the locale uses.
    QString s = toText(toNumber(a[0], env.formats), env.formats);
    const char16_t zero = env.formats.zeroDigit.unicode();
    for (QChar& c : s) {
        // Only the ten characters starting at the locale's zero digit are swapped. With zero '0',
        // the text "305" becomes "DAF", while signs and separators stay as they are.
        if (c.unicode() >= zero && c.unicode() <= zero + 9)
            c = QChar(kArtekTable[c.unicode() - zero]);
    }
    return s;
}

} // namespace kalvora::script
