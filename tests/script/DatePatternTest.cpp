// Date patterns with the locale's names and separators.
#include "script/DatePattern.h"
#include "script/DateText.h"

#include "ScriptTestSupport.h"

using namespace kalvora::script;
using namespace kalvora::script::test;

// Formats one fixed moment with each pattern under both locales. value_or("?") turns a failed
// format into "?" so it shows up as a visible mismatch. "m" means minutes right after an hour
// letter and month otherwise, while "MM" is always the month. "/" becomes the locale's date
// separator: "/" in English and "." in Turkish.
TEST(DatePattern, FormatsInBothLocales)
{
    // Sunday 5 July 2026, 09:07:03.045
    const DateTime moment = fromCivil(QDate(2026, 7, 5), QTime(9, 7, 3, 45));
    const struct {
        const char* pattern;
        const char* english;
        const char* turkish;
        const char* source;
    } cases[] = {
        {"dd.MM.yyyy", "05.07.2026", "05.07.2026", "format dialog: Tarih"},
        {"dd MMM yyyy", "05 Jul 2026", "05 Tem 2026", "format dialog: Tarih Kısa"},
        {"dd MMMM yyyy", "05 July 2026", "05 Temmuz 2026", "format dialog: Tarih Uzun"},
        {"d/m/yy", "5/7/26", "5.7.26", "/ is the locale's date separator"},
        {"ddd dddd", "Sun Sunday", "Paz Pazar", "weekday names"},
        {"mmm mmmm", "Jul July", "Tem Temmuz", "month names"},
        {"hh:nn:ss", "09:07:03", "09:07:03", "format dialog: Saat Saniye"},
        {"h:n:s", "9:7:3", "9:7:3", "no leading zeros"},
        {"hh:mm", "09:07", "09:07", "m after an hour is the minute"},
        {"hh:MM", "09:07", "09:07", "capital MM is always the month"},
        {"mm/dd", "07/05", "07.05", "m without an hour before it is the month"},
        {"zzz", "045", "045", "format dialog: milliseconds"},
        {"z", "45", "45", ""},
        {"yyyy 'yılı' \"gün\" d", "2026 yılı gün 5", "2026 yılı gün 5", "quoted text"},
        {"YYYY-DD", "2026-05", "2026-05", "letters without regard to case"},
        {"[x] q", "[x] q", "[x] q", "other characters are copied"},
    };
    const LocaleFormats en(english()), tr(turkish());
    for (const auto& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(formatDateTime(moment, pattern, en).value_or("?"), QString::fromUtf8(c.english)) << c.source;
        EXPECT_EQ(formatDateTime(moment, pattern, tr).value_or("?"), QString::fromUtf8(c.turkish)) << c.source;
    }
    // Interpreted as a date, 1e9 lies past the year 9999, so formatting gives no value instead of
    // a wrong year.
    EXPECT_FALSE(formatDateTime(DateTime{1e9}, u"yyyy", en).has_value()) << "past the year 9999";
}

// readDateTime follows each locale's short date order: day first in Turkish, month first in
// English. A time given alone falls on 30 December 1899. An impossible day, a word, a bare number,
// empty text and an unknown AM/PM marker must all give no value.
TEST(DateText, ReadsTheShortDateOrder)
{
    const LocaleFormats en(english()), tr(turkish());
    const struct {
        const char* text;
        const LocaleFormats& formats;
        QDate date;
        QTime time;
    } cases[] = {
        {"13.03.2026", tr, QDate(2026, 3, 13), QTime(0, 0)},
        {"3/13/2026", en, QDate(2026, 3, 13), QTime(0, 0)},
        {"3/13/26 2:30 PM", en, QDate(2026, 3, 13), QTime(14, 30)},
        {"1.2.2024 10:30:15", tr, QDate(2024, 2, 1), QTime(10, 30, 15)},
        {"10:30", tr, QDate(1899, 12, 30), QTime(10, 30)},
    };
    for (const auto& c : cases) {
        const auto read = readDateTime(QString::fromUtf8(c.text), c.formats);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, fromCivil(c.date, c.time)) << c.text;
    }
    for (const char* bad : {"31.02.2026", "yarın", "12", "", "13/13/2026 10:00 XM"})
        EXPECT_FALSE(readDateTime(QString::fromUtf8(bad), tr).has_value()) << bad;
}
