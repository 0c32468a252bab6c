/*
 * Reduces a non-negative double to its shortest decimal digits with a point position, rounds those
 * to a count of significant digits, and splits them into whole and fraction strings. trimZeros
 * runs after every change, so each result keeps the zero-free form that the splitters expect.
 */
#include "script/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace kalvora::script {

namespace {

// Removing leading zeros shifts the point: "0012" at 3 becomes "12" at 1, and both are 1.2. All
// zeros collapse to the empty form of zero.
void trimZeros(DecimalDigits& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.pointPosition = 0;
        return;
    }
    d.digits.erase(0, first);
    d.pointPosition -= int(first);
}

} // namespace

DecimalDigits decimalDigitsOf(double value)
{
    DecimalDigits d;
    if (!(value > 0.0))
        return d;
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, r.ptr); // "1.2345e+03"
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.')
            d.digits += c;
    }
    // to_chars gives d.ddd×10^e, while this form is 0.dddd×10^(e+1): "1.2345e+03" becomes digits
    // "12345" with the point at 4.
    d.pointPosition = std::atoi(text.c_str() + e + 1) + 1;
    trimZeros(d);
    return d;
}

DecimalDigits roundedDigits(DecimalDigits d, int keep)
{
    if (keep >= int(d.digits.size()))
        return d;
    if (keep < 0) {
        d.digits.clear();
        d.pointPosition = 0;
        return d;
    }
    // Only the first dropped digit decides: "125" at 0 (0.125) kept to 2 sees '5' and becomes
    // "13", which is 0.13.
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        // Carry: "995" kept to 2 turns "99" into "00", then into "100" with the point one higher,
        // and trimZeros leaves "1".
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i)
            d.digits[size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPosition;
        }
    }
    trimZeros(d);
    return d;
}

std::string wholeDigits(const DecimalDigits& d)
{
    if (d.pointPosition <= 0)
        return {};
    std::string whole = d.digits.substr(0, size_t(d.pointPosition));
    whole.append(size_t(d.pointPosition) - whole.size(), '0');
    return whole;
}

// Example: digits "5" at point -1 (0.05) with 3 decimals gives "0", then "05", padded to "050".
std::string fractionDigits(const DecimalDigits& d, int decimals)
{
    std::string fraction;
    if (d.pointPosition < 0)
        fraction.assign(size_t(std::min(-d.pointPosition, decimals)), '0');
    if (size_t(std::max(d.pointPosition, 0)) < d.digits.size())
        fraction += d.digits.substr(size_t(std::max(d.pointPosition, 0)));
    fraction.resize(size_t(decimals), '0');
    return fraction;
}

} // namespace kalvora::script
