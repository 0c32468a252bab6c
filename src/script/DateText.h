#pragma once

#include "script/LocaleFormats.h"
#include "script/Value.h"

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QTime>

#include <optional>

namespace kalvora::script {

struct CivilTime {
    QDate date;
    QTime time;
};

// Calendar date and time of day of a day count; nothing outside the years 1 to 9999.
std::optional<CivilTime> toCivil(DateTime value);
DateTime fromCivil(QDate date, QTime time);
DateTime fromQDateTime(const QDateTime& moment);

// The locale's short date, followed by its long time when the time of day is not midnight; a
// pure time (day 0) shows only the time.
QString dateTimeText(DateTime value, const LocaleFormats& formats);

// Reads a date in the order of the locale's short date (any separators, two-digit years near
// the current year), optionally followed by a time h:m[:s[.z]] with AM/PM; or a time alone.
std::optional<DateTime> readDateTime(QStringView text, const LocaleFormats& formats);

} // namespace kalvora::script
