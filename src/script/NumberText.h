#pragma once

#include "script/LocaleFormats.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace kalvora::script {

// Digits, '.', '-', '+' and 'E' of plain ASCII number text in the locale's characters.
QString localizedNumber(std::string_view ascii, const LocaleFormats& formats);

// A real number in the shortest general form: up to 15 significant digits, no trailing zeros,
// scientific notation ("1,5E20") only for very large or very small values.
QString generalNumberText(double value, const LocaleFormats& formats);

QString wholeNumberText(qint64 value, const LocaleFormats& formats);

// Reads a number written with the locale's decimal separator (no thousands separators), an
// optional sign and an optional exponent; blanks around it are ignored.
std::optional<double> readNumber(QStringView text, const LocaleFormats& formats);

// Reads a whole number: optional sign and digits only, within the 64-bit range.
std::optional<qint64> readWholeNumber(QStringView text);

// The nearest whole number, halves to the even neighbour; nothing when outside 64 bits.
std::optional<qint64> roundToWhole(double value);

} // namespace kalvora::script
