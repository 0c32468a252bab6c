#pragma once

#include "script/LocaleFormats.h"

#include <QString>
#include <QStringView>

namespace kalvora::script {

// Formats a number with a number pattern:
//   0      a digit that is always shown          #   a digit shown only when significant
//   .      the first one places the decimal separator (shown only when decimals follow)
//   ,      anywhere outside quotes: thousands separators (the comma itself is not shown)
//   E+ E-  scientific notation; the 0s after it give the least number of exponent digits,
//          E+ always shows the exponent's sign, E- only a minus
//   ;      separates the patterns for positive, negative and zero values; the negative pattern
//          shows the value without its minus sign; an empty section falls back to the first
//   '..' ".."  text copied as it stands; any other character is copied too
// Digits round halves away from zero. Separators come from the locale. A value of 1E18 or
// more, or one that is not finite, is written in the shortest general form instead.
QString formatNumber(double value, QStringView pattern, const LocaleFormats& formats);

} // namespace kalvora::script
