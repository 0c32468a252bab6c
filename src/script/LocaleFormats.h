#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace kalvora::script {

// The number and date settings of one locale, taken out of QLocale once so that converting a
// value per label costs no locale lookups. Build one per run (or per test), not per value.
struct LocaleFormats {
    explicit LocaleFormats(const QLocale& locale = QLocale());

    QLocale locale;
    QChar decimalSeparator;
    QChar groupSeparator;
    QChar minusSign;
    QChar zeroDigit; // '0' for the usual locales; other digit sets are mapped from ASCII
    QChar dateSeparator;
    QChar timeSeparator;
    QString shortDateFormat;     // Qt pattern of the short date
    QString longTimeFormat;      // Qt pattern of the long time, without a time zone
    QString dateOrder;           // "DMY", "MDY" or "YMD": order of the numbers in a short date
    QStringList shortMonthNames; // 12 entries, January first
    QStringList longMonthNames;
    QStringList shortDayNames; // 7 entries, Sunday first (the order of the ddd pattern)
    QStringList longDayNames;
};

} // namespace kalvora::script
