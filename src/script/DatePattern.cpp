/*
 * Expands a date pattern into text. formatDateTime converts the serial with toCivil and hands the
 * result to DateWriter, whose run scans the pattern left to right. run gathers each stretch of
 * repeated letters, case ignored, into one run and lets specifier write it. The only state carried
 * between runs is afterHour_: an hour run sets it, and every other specifier clears it, so an m
 * run right after the hour means minutes.
 */
#include "script/DatePattern.h"

#include "script/DateText.h"

namespace kalvora::script {

namespace {

QString padded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

class DateWriter {
public:
    DateWriter(const CivilTime& t, const LocaleFormats& formats) : t_(t), formats_(formats) {}

    QString run(QStringView pattern)
    {
        for (qsizetype i = 0; i < pattern.size();) {
            const QChar c = pattern[i];
            if (c == u'\'' || c == u'"') {
                // An unclosed quote copies the rest of the pattern.
                const qsizetype end = pattern.indexOf(c, i + 1);
                out_ += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
                i = end < 0 ? pattern.size() : end + 1;
                continue;
            }
            qsizetype run = 1;
            // In "dd/MM/yyyy", "dd" is one run and "/" is a run of one.
            while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower())
                ++run;
            // A run longer than eight letters is passed as eight, but the whole run is still
            // skipped. A non-specifier resets run to 1, so "//" writes two separators.
            if (!specifier(c, int(std::min<qsizetype>(run, 8)))) {
                run = 1;
                out_ += c == u'/' ? formats_.dateSeparator : c == u':' ? formats_.timeSeparator : c;
            }
            i += run;
        }
        return out_;
    }

private:
    // Writes the specifier of `count` letters c; false when c is no specifier.
    bool specifier(QChar c, int count)
    {
        const QDate& d = t_.date;
        const QTime& t = t_.time;
        switch (c.toLower().unicode()) {
        case u'd': day(count); break;
        // monthOrMinute reads afterHour_ before clearing it, so it returns here rather than taking
        // the common clearing step.
        case u'm': monthOrMinute(c == u'M', count); return true;
        // Up to two letters give the year modulo 100 (2007 gives "07"); three or more give four
        // digits.
        case u'y': out_ += count <= 2 ? padded(d.year() % 100, 2) : padded(d.year(), 4); break;
        case u'h':
            out_ += padded(t.hour(), count >= 2 ? 2 : 1);
            // Separators and quoted text do not pass through specifier, so afterHour_ survives
            // them and "hh:mm" writes minutes.
            afterHour_ = true;
            return true;
        case u'n': out_ += padded(t.minute(), count >= 2 ? 2 : 1); break;
        case u's': out_ += padded(t.second(), count >= 2 ? 2 : 1); break;
        case u'z': out_ += padded(t.msec(), count >= 3 ? 3 : 1); break;
        default: return false;
        }
        afterHour_ = false;
        return true;
    }

    void day(int count)
    {
        const QDate& d = t_.date;
        // dayOfWeek() % 7 maps Qt's Monday 1 to Sunday 7 onto 1 to 6 and 0 for indexing the name
        // lists.
        if (count <= 2)
            out_ += padded(d.day(), count);
        else if (count == 3)
            out_ += formats_.shortDayNames[d.dayOfWeek() % 7];
        else if (count == 4)
            out_ += formats_.longDayNames[d.dayOfWeek() % 7];
        else
            out_ += formats_.locale.toString(d, count == 5 ? QLocale::ShortFormat : QLocale::LongFormat);
    }

    void monthOrMinute(bool capital, int count)
    {
        const int month = t_.date.month();
        // A capital M is always the month, and three or more letters always give a month name,
        // even after the hour.
        if (afterHour_ && !capital && count <= 2)
            out_ += padded(t_.time.minute(), count);
        else if (count <= 2)
            out_ += padded(month, count);
        else
            out_ += (count == 3 ? formats_.shortMonthNames : formats_.longMonthNames)[month - 1];
        afterHour_ = false;
    }

    const CivilTime& t_;
    const LocaleFormats& formats_;
    QString out_;
    bool afterHour_ = false;
};

} // namespace

std::optional<QString> formatDateTime(DateTime value, QStringView pattern, const LocaleFormats& formats)
{
    const auto civil = toCivil(value);
    if (!civil)
        return std::nullopt;
    return DateWriter(*civil, formats).run(pattern);
}

} // namespace kalvora::script
