/*
 * Formats a single Value with a printf-like pattern. run copies literal text, turns %% into %, and
 * for any other % reads a spec and appends the converted value padded to the spec's width. A spec
 * is an optional 0:, an optional '-', a width, an optional '.precision' and a type letter. Only
 * one spec is allowed per pattern, and a malformed pattern or a value that cannot be converted
 * fails with badFormat. Fixed, number and scientific output go through formatNumber patterns built
 * here, g goes through to_chars, and d, u and x write their digits directly.
 */
#include "script/PrintfFormat.h"

#include "script/Conversions.h"
#include "script/NumberPattern.h"
#include "script/NumberText.h"
#include "script/ScriptFailure.h"
#include "script/ScriptMessages.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <limits>
#include <optional>

namespace kalvora::script {

namespace {

// Widths and precisions above this fail, which bounds the padding and the strings built from them.
constexpr int kMaxWidth = 10000;

struct Spec {
    bool left = false;
    int width = 0;
    std::optional<int> precision;
    QChar type;
};

class PrintfWriter {
public:
    PrintfWriter(const QString& pattern, const Value& value, const LocaleFormats& formats)
        : p_(pattern), value_(value), formats_(formats)
    {}

    QString run()
    {
        while (i_ < p_.size()) {
            const QChar c = p_[i_++];
            if (c != u'%')
                out_ += c;
            else if (i_ < p_.size() && p_[i_] == u'%')
                out_ += p_[i_++];
            else
                out_ += padded(readSpec());
        }
        return out_;
    }

private:
    [[noreturn]] void broken() const { fail(messages::badFormat(p_)); }

    int readNumber()
    {
        int n = 0;
        while (i_ < p_.size() && p_[i_].isDigit()) {
            // The value is clamped at kMaxWidth + 1 while reading, so a long run of digits cannot
            // overflow int and still fails below.
            n = std::min(n * 10 + p_[i_++].digitValue(), kMaxWidth + 1);
        }
        if (n > kMaxWidth)
            broken();
        return n;
    }

    QString readSpec()
    {
        if (used_)
            broken(); // only one value to format
        used_ = true;
        Spec spec;
        const qsizetype start = i_;
        const int index = readNumber();
        // Digits followed by ':' are an argument index, and only 0 is accepted, as in %0:5d.
        // Without the colon the digits are a width, so reading restarts at start.
        if (i_ > start && i_ < p_.size() && p_[i_] == u':') {
            if (index != 0)
                broken();
            ++i_;
        } else {
            i_ = start;
        }
        if (i_ < p_.size() && p_[i_] == u'-') {
            spec.left = true;
            ++i_;
        }
        spec.width = readNumber();
        if (i_ < p_.size() && p_[i_] == u'.') {
            ++i_;
            spec.precision = readNumber();
        }
        // A pattern that ends inside a spec has no type letter and fails.
        if (i_ >= p_.size())
            broken();
        spec.type = p_[i_++].toLower();
        // The spec is kept for padded, which runs after readSpec returns.
        spec_ = spec;
        return converted(spec);
    }

    QString padded(const QString& text) const
    {
        // The width is only a minimum; longer text is never cut.
        if (text.size() >= spec_.width)
            return text;
        const QString fill(spec_.width - text.size(), u' ');
        return spec_.left ? text + fill : fill + text;
    }

    qint64 whole() const
    {
        // A real with a fractional part is refused rather than rounded, so 2.5 with %d fails while
        // 2.0 prints 2.
        if (isReal(value_) && std::get<double>(value_) != std::trunc(std::get<double>(value_)))
            broken();
        try {
            return toWhole(value_, formats_);
        } catch (const ScriptFailure&) {
            broken();
        }
    }

    double real() const
    {
        try {
            return toReal(value_, formats_);
        } catch (const ScriptFailure&) {
            broken();
        }
    }

    QString converted(const Spec& spec) const
    {
        switch (spec.type.unicode()) {
        case u'd': return wholeText(whole(), spec);
        case u'u':
            if (whole() < 0)
                broken();
            return wholeText(whole(), spec);
        case u'x': return hexText(whole(), spec);
        case u'f': return fixed(real(), spec.precision.value_or(2), false);
        case u'n': return fixed(real(), spec.precision.value_or(2), true);
        case u'm': return formats_.locale.toCurrencyString(real(), QString(), spec.precision.value_or(2));
        // Precision counts significant digits, with one before the separator. E.g. %.3e of 1234
        // builds 0.00E+000 and gives 1.23E+003, using the locale's separator.
        case u'e': return scientific(real(), std::clamp(spec.precision.value_or(15), 1, 40));
        case u'g': return general(real(), std::clamp(spec.precision.value_or(15), 1, 17));
        case u's': {
            const QString s = toText(value_, formats_);
            // For s, the precision caps the length of the text.
            return spec.precision ? s.left(*spec.precision) : s;
        }
        default: broken();
        }
    }

    QString wholeText(qint64 n, const Spec& spec) const
    {
        // The magnitude is taken in unsigned arithmetic, so the minimum qint64 negates without
        // overflow.
        const quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        QString digits = localizedNumber(std::string_view(buffer, r.ptr), formats_);
        // Precision is a minimum digit count filled with the locale's zero, e.g. %.5d of 42 gives
        // 00042. The minus sign goes in front of the zeros.
        if (spec.precision && digits.size() < *spec.precision)
            digits.prepend(QString(*spec.precision - digits.size(), formats_.zeroDigit));
        return n < 0 ? formats_.minusSign + digits : digits;
    }

    QString hexText(qint64 n, const Spec& spec) const
    {
        // A negative value prints as its 64-bit two's complement, e.g. -1 gives FFFFFFFFFFFFFFFF.
        // Precision pads with ASCII 0, and these digits are not localized.
        QString digits = QString::number(quint64(n), 16).toUpper();
        if (spec.precision && digits.size() < *spec.precision)
            digits.prepend(QString(*spec.precision - digits.size(), u'0'));
        return digits;
    }

    QString fixed(double x, int decimals, bool thousands) const
    {
        // f and n default to 2 decimals, and n adds thousands grouping; e.g. %.1n uses the pattern
        // #,##0.0.
        QString pattern = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
        if (decimals > 0)
            pattern += u'.' + QString(std::min(decimals, 1000), u'0');
        return formatNumber(x, pattern, formats_);
    }

    QString scientific(double x, int digits) const
    {
        return formatNumber(x, QStringLiteral("0.") + QString(digits - 1, u'0') + QStringLiteral("E+000"), formats_);
    }

    QString general(double x, int digits) const
    {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, digits);
        return localizedNumber(std::string_view(buffer, r.ptr), formats_);
    }

    // These are references to the caller's pattern, value and formats, so the writer must not
    // outlive them; formatPrintf uses it only as a temporary.
    const QString& p_;
    const Value& value_;
    const LocaleFormats& formats_;
    qsizetype i_ = 0;
    bool used_ = false;
    Spec spec_;
    QString out_;
};

} // namespace

QString formatPrintf(const QString& pattern, const Value& value, const LocaleFormats& formats)
{
    return checkedText(PrintfWriter(pattern, value, formats).run());
}

} // namespace kalvora::script
