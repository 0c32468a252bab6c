/*
 * Converts between DateTime serials and calendar values, and reads and writes date-time text. A
 * serial counts days from the epoch day, with the fraction as the time of day, and toCivil and
 * fromCivil convert through Qt's Julian day numbers. readDateTime has scanNumbers collect digit
 * groups and an AM/PM marker, takes the first three groups as a date in the locale's dateOrder,
 * and passes the rest to timeFrom. dateTimeText writes the short date and the long time, leaving
 * out the date on the epoch day and the time at midnight.
 */
#include "script/DateText.h"

#include "script/NumberText.h"

#include <cmath>
#include <vector>

namespace kalvora::script {

namespace {

constexpr qint64 kEpochJulianDay = 2415019; // 30 December 1899
constexpr double kMsPerDay = 86400000.0;
constexpr double kFirstSerial = -693593.0; // 1 January 0001
constexpr double kEndSerial = 2958466.0;   // 1 January 10000

struct NumberGroup {
    int value = 0;
    bool beforeTimeSeparator = false;
};

struct Scan {
    std::vector<NumberGroup> numbers;
    int pmShift = -1; // -1 no AM/PM, 0 AM, 12 PM
    bool ok = true;
};

Scan scanNumbers(QStringView text, QChar timeSeparator)
{
    Scan scan;
    qsizetype i = 0;
    while (i < text.size() && scan.ok) {
        const QChar c = text[i];
        if (c.isDigit()) {
            int value = 0, digits = 0;
            for (; i < text.size() && text[i].isDigit(); ++i, ++digits)
                value = digits < 9 ? value * 10 + text[i].digitValue() : value;
            // A group counts as time when the time separator or ':' follows it directly.
            const bool beforeTime = i < text.size() && (text[i] == timeSeparator || text[i] == u':');
            scan.numbers.push_back({digits <= 9 ? value : -1, beforeTime});
        } else if (c.isLetter()) {
            const QStringView rest = text.mid(i);
            // A letter ends the scan, and the remaining text must be exactly AM or PM. "5 PM" is
            // read, but "5 PMx" fails.
            scan.ok = rest.compare(u"AM", Qt::CaseInsensitive) == 0 || rest.compare(u"PM", Qt::CaseInsensitive) == 0;
            scan.pmShift = rest.startsWith(u'P', Qt::CaseInsensitive) ? 12 : 0;
            i = text.size();
        } else {
            ++i;
        }
    }
    return scan;
}

int fullYear(int year, bool twoDigits)
{
    if (!twoDigits)
        return year;
    // A two-digit year lands in the window from 49 years before the current year to 50 years after
    // it.
    const int now = QDate::currentDate().year();
    int full = now - now % 100 + year;
    if (full > now + 50)
        full -= 100;
    else if (full <= now - 50)
        full += 100;
    return full;
}

std::optional<QDate> dateFrom(const NumberGroup* n, const QString& order, bool twoDigitYear)
{
    int d = 0, m = 0, y = 0;
    for (int k = 0; k < 3; ++k) {
        // order holds D, M and Y, and each of the first three groups goes to the field its letter
        // names. With "DMY", the groups 31, 12, 99 give d=31, m=12, y=99.
        const QChar key = order[k];
        (key == u'D' ? d : key == u'M' ? m : y) = n[k].value;
    }
    const QDate date(fullYear(y, twoDigitYear), m, d);
    // Combinations that do not exist, such as day 31 of month 2, give nothing.
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> timeFrom(const NumberGroup* n, size_t count, int pmShift)
{
    // With no time groups the time is midnight, unless an AM/PM marker came without an hour.
    if (count == 0)
        return pmShift < 0 ? std::optional(QTime(0, 0)) : std::nullopt;
    if (count > 4)
        return std::nullopt;
    int hour = n[0].value;
    if (pmShift >= 0) {
        // With AM/PM the hour must be 1 to 12. 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + pmShift;
    }
    // Up to four groups are used, in order: hour, minute, second and millisecond.
    const QTime time(hour, count > 1 ? n[1].value : 0, count > 2 ? n[2].value : 0, count > 3 ? n[3].value : 0);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

// Whether the year of the text is written with two digits: the group in the year's place.
bool yearHasTwoDigits(QStringView text, const QString& order)
{
    int group = -1;
    int digits = 0;
    const int yearIndex = int(order.indexOf(u'Y'));
    // The loop runs to i == size so that a group at the very end of the text is closed too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool digit = i < text.size() && text[i].isDigit();
        // group numbers the digit groups from 0, matching yearIndex, the year's position in order.
        if (digit && digits++ == 0)
            ++group;
        if (!digit && digits > 0) {
            if (group == yearIndex)
                return digits <= 2;
            digits = 0;
        }
    }
    return false;
}

} // namespace

std::optional<CivilTime> toCivil(DateTime value)
{
    // The test is negated so that NaN is rejected as well.
    if (!(value.serial >= kFirstSerial && value.serial < kEndSerial))
        return std::nullopt;
    double day = std::floor(value.serial);
    // The fraction is rounded to whole milliseconds. One that rounds up to a full day becomes
    // midnight of the next day, so 0.9999999999 gives day 1 at 00:00.
    qint64 ms = qint64(std::llround((value.serial - day) * kMsPerDay));
    if (ms >= qint64(kMsPerDay)) {
        ms = 0;
        day += 1;
    }
    return CivilTime{QDate::fromJulianDay(qint64(day) + kEpochJulianDay), QTime::fromMSecsSinceStartOfDay(int(ms))};
}

DateTime fromCivil(QDate date, QTime time)
{
    const double day = double(date.toJulianDay() - kEpochJulianDay);
    // An invalid time adds no fraction.
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / kMsPerDay : 0.0;
    return DateTime{day + fraction};
}

DateTime fromQDateTime(const QDateTime& moment)
{
    return fromCivil(moment.date(), moment.time());
}

QString dateTimeText(DateTime value, const LocaleFormats& formats)
{
    const auto civil = toCivil(value);
    // A serial outside the supported years is written as a plain number.
    if (!civil)
        return generalNumberText(value.serial, formats);
    const bool midnight = civil->time.msecsSinceStartOfDay() == 0;
    const bool dayZero = civil->date.toJulianDay() == kEpochJulianDay;
    QString text;
    // On the epoch day only the time is written, so serial 0.5 gives just the time. At midnight
    // only the date is written.
    if (!dayZero || midnight)
        text = formats.locale.toString(civil->date, formats.shortDateFormat);
    if (!midnight) {
        if (!text.isEmpty())
            text += u' ';
        text += formats.locale.toString(civil->time, formats.longTimeFormat);
    }
    return text;
}

std::optional<DateTime> readDateTime(QStringView text, const LocaleFormats& formats)
{
    const Scan scan = scanNumbers(text, formats.timeSeparator);
    if (!scan.ok || scan.numbers.empty())
        return std::nullopt;
    for (const NumberGroup& n : scan.numbers) {
        if (n.value < 0)
            return std::nullopt;
    }
    const NumberGroup* n = scan.numbers.data();
    const size_t count = scan.numbers.size();
    // The text has a date when it has at least three groups and the first is not followed by a
    // time separator. "1.2.3 4:05" has one, while "10:30" is a time alone.
    const bool hasDate = count >= 3 && !n[0].beforeTimeSeparator;
    // Text whose first group neither opens a date nor comes before a time separator, such as "12
    // 34", is rejected.
    if (!hasDate && !n[0].beforeTimeSeparator)
        return std::nullopt;
    // Text that holds only a time gets the epoch day, so its serial is the fraction alone.
    QDate date(1899, 12, 30);
    if (hasDate) {
        const auto d = dateFrom(n, formats.dateOrder, yearHasTwoDigits(text, formats.dateOrder));
        if (!d)
            return std::nullopt;
        date = *d;
    }
    const size_t first = hasDate ? 3 : 0;
    const auto time = timeFrom(n + first, count - first, scan.pmShift);
    if (!time || (!hasDate && count - first == 0))
        return std::nullopt;
    return fromCivil(date, *time);
}

} // namespace kalvora::script
