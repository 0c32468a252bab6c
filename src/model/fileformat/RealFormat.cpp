#include "model/fileformat/RealFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kalvora::fileformat {

namespace {

// 16 significant digits of |value| and its decimal exponent (value = 0.d1d2... x 10^exp).
int roundTo16(long double value, char digits[16])
{
    char buf[64];
    std::to_chars_result r;
    const double asDouble = static_cast<double>(value);
    if (static_cast<long double>(asDouble) == value)
        r = std::to_chars(buf, buf + sizeof buf, std::fabs(asDouble), std::chars_format::scientific, 15);
    else
        r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 15);
    // buf: d.ddddddddddddddde[+-]xx
    digits[0] = buf[0];
    for (int i = 0; i < 15; ++i)
        digits[i + 1] = buf[i + 2];
    const char* e = buf + 17; // 'e'
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    return exponent + 1;
}

void appendExponentForm(QByteArray& out, const char digits[16], int exponent)
{
    int last = 15;
    while (last > 0 && digits[last] == '0')
        --last;
    out.append(digits[0]);
    if (last > 0) {
        out.append('.');
        out.append(digits + 1, last);
    }
    out.append('E');
    out.append(QByteArray::number(exponent - 1));
}

// Whether the fixed form's 18 decimals would cut a non-zero digit of the 16.
bool droppedInFixedForm(const char digits[16], int exponent)
{
    for (int i = std::max(0, exponent + 18); i < 16; ++i)
        if (digits[i] != '0')
            return true;
    return false;
}

} // namespace

void appendReal(QByteArray& out, long double value)
{
    if (!std::isfinite(value)) {
        out.append(std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF"));
        return;
    }
    if (value == 0) {
        out.append("0.000000000000000000");
        return;
    }
    char digits[16];
    const int exponent = roundTo16(value, digits);
    if (value < 0)
        out.append('-');
    // Fixed notation keeps 18 decimals: a small real whose significant digits run past them (below
    // 0.001) takes the exponent form, so that what is written reads back as the same value.
    if (exponent > 16 || droppedInFixedForm(digits, exponent)) {
        appendExponentForm(out, digits, exponent);
        return;
    }
    char text[64];
    int n = 0;
    if (exponent <= 0) {
        text[n++] = '0';
    } else {
        for (int i = 0; i < exponent; ++i)
            text[n++] = digits[i];
    }
    text[n++] = '.';
    for (int i = 0; i < 18; ++i) {
        const int index = exponent + i; // digit position after the point
        text[n++] = (index >= 0 && index < 16) ? digits[index] : '0';
    }
    out.append(text, n);
}

} // namespace kalvora::fileformat
