/*
 * Converts between plain ASCII number text and the locale's characters, in both directions. The
 * writers format with std::to_chars and pass the ASCII through localizedNumber. That function maps
 * each digit by its offset from the locale's zero digit and swaps in the locale's decimal
 * separator and minus sign. The readers map the other way into an ASCII string and hand it to
 * std::from_chars. Blank and control code units around the input are dropped first, and every
 * reader returns nothing instead of throwing on bad input.
 */
#include "script/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kalvora::script {

namespace {

bool isBlankOrControl(QChar c)
{
    // Every code unit up to and including space counts, so tabs and newlines are trimmed as well.
    return c.unicode() <= 0x20;
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlankOrControl(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlankOrControl(text.back()))
        text.chop(1);
    return text;
}

// Rewrites "1e+20" / "1e-05" as "1E20" / "1E-5".
std::string tidyExponent(std::string s)
{
    // to_chars always writes a sign after 'e', so e + 1 is the sign and the exponent digits start
    // at e + 2; e.g. "1e-05" gives mantissa "1", negative, digits "05", then "1E-5".
    const auto e = s.find('e');
    if (e == std::string::npos)
        return s;
    std::string mantissa = s.substr(0, e);
    const bool negative = s[e + 1] == '-';
    std::string digits = s.substr(e + 2);
    // At least one exponent digit is always kept.
    while (digits.size() > 1 && digits.front() == '0')
        digits.erase(0, 1);
    return mantissa + (negative ? "E-" : "E") + digits;
}

} // namespace

QString localizedNumber(std::string_view ascii, const LocaleFormats& formats)
{
    // Each ASCII character maps to exactly one QChar, so the result has the input's length and is
    // filled in place.
    QString out(qsizetype(ascii.size()), Qt::Uninitialized);
    // Adding this offset to an ASCII digit relies on the locale's ten digits being consecutive
    // code points; e.g. a zero digit of U+0660 turns '7' into U+0667.
    const char16_t zeroOffset = formats.zeroDigit.unicode() - u'0';
    QChar* d = out.data();
    for (char c : ascii) {
        if (c >= '0' && c <= '9')
            *d++ = QChar(char16_t(c + zeroOffset));
        else if (c == '.')
            *d++ = formats.decimalSeparator;
        else if (c == '-')
            *d++ = formats.minusSign;
        else
            *d++ = QLatin1Char(c);
    }
    return out;
}

QString generalNumberText(double value, const LocaleFormats& formats)
{
    // Comparing equal to 0.0 also catches -0.0, and the assignment replaces it with +0.0 so that
    // to_chars writes no minus sign.
    if (value == 0.0)
        value = 0.0; // no "-0"
    char buffer[64];
    // to_chars in general form with 15 significant digits drops trailing zeros and uses an
    // exponent only for extreme magnitudes; e.g. 1.5e20 gives "1.5e+20", which tidyExponent turns
    // into "1.5E20".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, r.ptr);
    return localizedNumber(tidyExponent(std::move(text)), formats);
}

QString wholeNumberText(qint64 value, const LocaleFormats& formats)
{
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return localizedNumber(std::string_view(buffer, r.ptr), formats);
}

std::optional<double> readNumber(QStringView text, const LocaleFormats& formats)
{
    text = trimmed(text);
    // Empty text and text over 400 characters are refused before the ASCII copy is built.
    if (text.isEmpty() || text.size() > 400)
        return std::nullopt;
    const char16_t zero = formats.zeroDigit.unicode();
    std::string ascii;
    ascii.reserve(size_t(text.size()));
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Locale digits are tried first and ASCII digits are accepted too. The locale minus sign
        // and ASCII '-' are both accepted.
        if (u >= zero && u <= zero + 9)
            ascii += char('0' + (u - zero));
        else if (u >= u'0' && u <= u'9')
            ascii += char(u);
        else if (c == formats.decimalSeparator)
            ascii += '.';
        else if (c == formats.minusSign || u == u'-')
            ascii += '-';
        else if (u == u'+' || u == u'e' || u == u'E')
            ascii += char(u);
        else
            return std::nullopt;
    }
    const char* begin = ascii.data();
    // from_chars takes no leading '+', so one is skipped here. A second sign, a minus after the
    // '+', or an exponent with no mantissa is then refused.
    if (*begin == '+')
        ++begin;
    if (*begin == '+' || (*begin == '-' && begin != ascii.data()) || *begin == 'e' || *begin == 'E')
        return std::nullopt;
    double value = 0;
    const auto r = std::from_chars(begin, ascii.data() + ascii.size(), value);
    // The whole text must be consumed and the value must be finite; a result out of double's range
    // sets ec, e.g. "1E400".
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> readWholeNumber(QStringView text)
{
    text = trimmed(text);
    // from_chars accepts '-' but not '+', so a leading '+' is dropped here.
    if (!text.isEmpty() && text.front() == u'+')
        text = text.mid(1);
    if (text.isEmpty() || text.size() > 40)
        return std::nullopt;
    std::string ascii;
    for (QChar c : text) {
        // Any code unit above 0x7f, including locale digits, is refused; whole numbers are read
        // from ASCII text only.
        if (c.unicode() > 0x7f)
            return std::nullopt;
        ascii += char(c.unicode());
    }
    qint64 value = 0;
    const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Text that overflows 64 bits sets ec and gives nothing.
    if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

std::optional<qint64> roundToWhole(double value)
{
    const double rounded = std::nearbyint(value);
    // The bounds are -2^63 and 2^63, and 2^63 itself is excluded because it does not fit qint64.
    // Writing the test negated also refuses NaN, since every comparison with NaN is false.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        return std::nullopt;
    return qint64(rounded);
}

} // namespace kalvora::script
