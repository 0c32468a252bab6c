#pragma once

#include "script/LocaleFormats.h"
#include "script/Value.h"

#include <QString>

namespace kalvora::script {

// FORMAT's pattern applied to its one value. Specifiers: %[0:][-][width][.precision]type with
// the types d (whole number, precision = least digits), u (non-negative whole number),
// x (hexadecimal), f (fixed, precision = decimals, default 2), n (as f with thousands
// separators), m (money with the locale's currency), e (scientific, precision = significant
// digits, default 15), g (shortest general form), s (text, precision = most characters);
// %% is a percent sign. Fails with the format error when the pattern is broken, names a
// second value, or its type cannot take the value.
QString formatPrintf(const QString& pattern, const Value& value, const LocaleFormats& formats);

} // namespace kalvora::script
