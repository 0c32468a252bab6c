#include "script/LocaleFormats.h"

namespace kalvora::script {

namespace {

QChar firstChar(const QString& s, QChar fallback)
{
    return s.size() == 1 ? s.front() : fallback;
}

// The first character of a Qt date or time pattern that is neither a pattern letter nor a blank.
QChar separatorOf(const QString& pattern, QChar fallback)
{
    for (QChar c : pattern) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return fallback;
}

QString withoutTimeZone(QString pattern)
{
    pattern.remove(u't');
    return pattern.trimmed();
}

// Order of day, month and year in a Qt date pattern, by the first appearance of each letter.
QString dateOrderOf(const QString& pattern)
{
    QString order;
    for (QChar c : pattern) {
        const QChar key = c == u'd' ? u'D' : c == u'M' ? u'M' : c == u'y' ? u'Y' : QChar();
        if (!key.isNull() && !order.contains(key))
            order += key;
    }
    return order.size() == 3 ? order : QStringLiteral("DMY");
}

} // namespace

LocaleFormats::LocaleFormats(const QLocale& l)
    : locale(l), decimalSeparator(firstChar(l.decimalPoint(), u'.')),
      groupSeparator(firstChar(l.groupSeparator(), u',')), minusSign(firstChar(l.negativeSign(), u'-')),
      zeroDigit(firstChar(l.zeroDigit(), u'0')), dateSeparator(separatorOf(l.dateFormat(QLocale::ShortFormat), u'/')),
      timeSeparator(separatorOf(l.timeFormat(QLocale::ShortFormat), u':')),
      shortDateFormat(l.dateFormat(QLocale::ShortFormat)),
      longTimeFormat(withoutTimeZone(l.timeFormat(QLocale::LongFormat))), dateOrder(dateOrderOf(shortDateFormat))
{
    for (int month = 1; month <= 12; ++month) {
        shortMonthNames << l.monthName(month, QLocale::ShortFormat);
        longMonthNames << l.monthName(month, QLocale::LongFormat);
    }
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        shortDayNames << l.dayName(day, QLocale::ShortFormat);
        longDayNames << l.dayName(day, QLocale::LongFormat);
    }
}

} // namespace kalvora::script
