/*
 * Decodes the workbook-wide parts an .xlsx sheet depends on: the shared string table, which cell
 * styles show dates, and date serials. readStyles classifies each cellXfs entry through
 * isDateFormat. That function judges built-in format ids by range and custom codes through
 * formatLetters. The resulting list is indexed by a cell's style number. fromSerial turns numbers
 * in date styles into QDate, QTime or QDateTime values.
 */
#include "data/XlsxParts.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace kalvora::data::xlsx {

namespace {} // namespace

QString readStringItem(QXmlStreamReader& xml)
{
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // The counter tracks nesting of phonetic runs, so any <t> inside an rPh is ignored.
        if (token == QXmlStreamReader::StartElement && xml.name() == u"rPh")
            ++phonetic;
        else if (token == QXmlStreamReader::EndElement && xml.name() == u"rPh")
            --phonetic;
        else if (token == QXmlStreamReader::StartElement && xml.name() == u"t" && phonetic == 0)
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (token == QXmlStreamReader::EndElement && (xml.name() == u"si" || xml.name() == u"is"))
            break;
    }
    return text;
}

namespace {

bool isElapsedTime(const QString& bracketed)
{
    // Empty brackets "[]" are not an elapsed-time marker.
    if (bracketed.isEmpty())
        return false;
    for (QChar c : bracketed)
        if (c.toLower() != u'h' && c.toLower() != u'm' && c.toLower() != u's')
            return false;
    return true;
}

// The format's letters without quoted literals, escaped characters and [colour] or [$-locale]
// brackets; an elapsed-time bracket ([h], [mm], [ss]) counts as an 'h'.
QString formatLetters(const QString& code)
{
    QString out;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // An unclosed quote swallows the rest of the code.
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            if (end > i && isElapsedTime(code.mid(i + 1, end - i - 1)))
                out += u'h';
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else {
            out += c.toLower();
        }
    }
    return out;
}

} // namespace

QStringList readSharedStrings(const QByteArray& bytes)
{
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings.append(readStringItem(xml));
    return strings;
}

bool isDateFormat(int id, const QString& code)
{
    // These built-in ids are date or time formats whatever code accompanies them.
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58))
        return true;
    // The remaining built-in ids are numeric. Only ids from 164 up are custom codes worth
    // inspecting.
    if (id < 164)
        return false;
    const QString letters = formatLetters(code);
    if (letters.contains(QLatin1String("general")))
        return false;
    // d, y, h or s mark a date or time. m alone does not: "mm" is false, "dd.mm.yyyy" is true,
    // "[h]:mm" becomes "h:mm" and is true, and "[Red]0.00" becomes "0.00" and is false.
    for (QChar c : letters)
        if (c == u'd' || c == u'y' || c == u'h' || c == u's')
            return true;
    return false;
}

Styles readStyles(const QByteArray& bytes)
{
    QHash<int, QString> codes;
    Styles styles;
    QXmlStreamReader xml(bytes);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Clearing the flag at </cellXfs> keeps xf entries of other lists, such as cellStyleXfs,
        // out of dateStyle.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        // Codes are looked up when each xf is read. Only numFmt entries seen before cellXfs are
        // known at that point.
        if (xml.name() == u"numFmt")
            codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                         attributes.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == u"cellXfs")
            inCellXfs = true;
        else if (xml.name() == u"xf" && inCellXfs) {
            const int id = attributes.value(QLatin1String("numFmtId")).toInt();
            // The append order makes a list position equal to the style index a cell's s attribute
            // refers to.
            styles.dateStyle.append(isDateFormat(id, codes.value(id)));
        }
    }
    return styles;
}

QVariant fromSerial(double serial, bool date1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466) // past 9999-12-31
        return serial;
    // Rounding to whole milliseconds makes 0.99999999 count as the next day instead of
    // 23:59:59.999.
    const qint64 totalMs = qint64(std::llround(serial * 86400000.0));
    qint64 days = totalMs / 86400000;
    const int ms = int(totalMs % 86400000);
    // In the 1900 system, day 0 is time only: 0.75 gives 18:00. In the 1904 system, day 0 is the
    // date 1904-01-01.
    if (days == 0 && !date1904)
        return QTime::fromMSecsSinceStartOfDay(ms);
    // 1900 system: serial 60 is the 29th of February 1900 that never was; days before it count
    // from 1899-12-31.
    QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Serial 1 gives 1900-01-01 from 1899-12-31. Serial 60 is moved to 59 and gives 1900-02-28.
    // Serial 61 counts from 1899-12-30 and gives 1900-03-01.
    if (!date1904 && days < 61)
        base = QDate(1899, 12, 31);
    if (!date1904 && days == 60)
        days = 59;
    const QDate date = base.addDays(days);
    // Whole days give a plain QDate.
    if (ms == 0)
        return date;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms));
}

} // namespace kalvora::data::xlsx
