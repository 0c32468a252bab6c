#pragma once

#include "script/LocaleFormats.h"
#include "script/Value.h"

#include <QString>

namespace kalvora::script {

// How a text block turns a field value into text (stored with the block as FormatSekli).
enum class TFormatSekli { fmMetin = 0, fmSayi = 1, FmTarih = 2 };

// The text of a field value on a text block. With a blank pattern: the value as text (null
// empty). Otherwise null gives empty text; fmMetin the value as text; fmSayi reads the value's
// text as a number in the locale, rounds it to 4 decimals and applies the number pattern;
// FmTarih reads it as a date in the locale's short date order (dropping any time) and applies
// the date pattern. Whatever cannot be read or formatted shows as the value's plain text; this
// never fails.
QString FormatFieldValue(TFormatSekli sekli, const QString& gFormat, const Value& value, const LocaleFormats& formats);

} // namespace kalvora::script
