#pragma once

#include <string>

namespace kalvora::script {

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^pointPosition. digits has
// no leading or trailing zeros and is empty for zero.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

// The shortest digits that read back as the same double (the digits a user would write).
DecimalDigits decimalDigitsOf(double nonNegative);

// Keeps the first `keep` digits, rounding halves away from zero (0.125 to two places gives
// 0.13); keep may be 0 or negative, which rounds to zero or to one unit of that place.
DecimalDigits roundedDigits(DecimalDigits d, int keep);

// The whole part and exactly `decimals` fractional digits of a rounded number.
std::string wholeDigits(const DecimalDigits& d);
std::string fractionDigits(const DecimalDigits& d, int decimals);

} // namespace kalvora::script
