#pragma once

#include "script/LocaleFormats.h"
#include "script/Value.h"

namespace kalvora::script {

// Longest text an expression may build; longer results fail instead of eating the memory.
inline constexpr qsizetype kMaxTextLength = 1 << 20;

// The value as text: null empty, numbers in the shortest general form, Booleans "True" and
// "False", dates with the locale's short date and long time.
QString toText(const Value& v, const LocaleFormats& formats);

// The value as a number (whole or real, as it is): texts are read with the locale's decimal
// separator, date-times give their day count. Null and Booleans fail with "Geçersiz İşlem.".
Value toNumber(const Value& v, const LocaleFormats& formats);
double toReal(const Value& v, const LocaleFormats& formats);
// The nearest whole number, halves to even.
qint64 toWhole(const Value& v, const LocaleFormats& formats);
DateTime toDateTime(const Value& v, const LocaleFormats& formats);
// Booleans as they are, numbers true when not 0, null false, texts "True"/"False".
bool toBoolean(const Value& v);

// A real result as a value, failing with "Sayısal taşma." when it is not finite.
Value realResult(double value);
// Fails with "Metin çok uzun." past kMaxTextLength.
QString checkedText(QString text);

} // namespace kalvora::script
