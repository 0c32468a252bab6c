#pragma once

#include <QByteArray>

namespace kalvora::fileformat {

// A real as the object text writes it: rounded to 16 significant digits, then fixed notation with
// 18 decimals ("80.000000000000000000", "0.333333333333333300"); with more than 16 digits before
// the point, or with a significant digit past the 18th decimal, the shortest exponent form
// ("1.5E20", "9.99999983775159E-18").
void appendReal(QByteArray& out, long double value);

} // namespace kalvora::fileformat
