#pragma once

#include "script/LocaleFormats.h"
#include "script/Value.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kalvora::script {

// Formats a date-time with a date pattern (letters without regard to case, except that a
// capital M is always the month):
//   d dd       day without / with leading zero     ddd dddd  short / long weekday name
//   ddddd      the locale's short date              dddddd    the locale's long date
//   m mm       month; minute when it follows an hour specifier (h, hh)
//   mmm mmmm   short / long month name              M MM      month
//   yy yyyy    two / four-digit year                h hh      hour (0-23)
//   n nn       minute                               s ss      second
//   z zzz      milliseconds without / with leading zeros
//   /  :       the locale's date and time separators
//   '..' ".."  text copied as it stands; any other character is copied too
// Nothing when the day count lies outside the years 1 to 9999.
std::optional<QString> formatDateTime(DateTime value, QStringView pattern, const LocaleFormats& formats);

} // namespace kalvora::script
