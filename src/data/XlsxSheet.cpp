/*
 * Parses one worksheet's XML into a grid of typed values. readSheetGrid streams the document,
 * starting a grid row at each <row> and handing each <c> to readRawCell. readRawCell collects the
 * cell's reference, type, style and value text. cellValue then picks a conversion by cell type,
 * drawing on the SheetContext's shared strings and date styles. Cells are placed by their column
 * reference, and the grid grows only while MaxTableCells allows.
 */
#include "data/XlsxParts.h"
#include "data/ValueTable.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <cmath>

namespace kalvora::data::xlsx {

namespace {

struct RawCell {
    // Stays -1 when the reference gives no usable column.
    int column = -1;
    QString type;
    int style = -1;
    QString value;
    QString inlineText;
};

// The column of a reference such as "AB12", or -1.
int columnOf(QStringView ref)
{
    int column = 0;
    qsizetype i = 0;
    // Only upper-case letters count. "AB12" gives 1, then 1*26+2 = 28, so column 27. Anything past
    // 16384 ("XFD") is rejected.
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
        column = column * 26 + (ref[i].unicode() - u'A' + 1);
        if (column > 16384)
            return -1;
    }
    return i == 0 ? -1 : column - 1;
}

RawCell readRawCell(QXmlStreamReader& xml)
{
    RawCell cell;
    const auto attributes = xml.attributes();
    cell.column = columnOf(attributes.value(QLatin1String("r")));
    cell.type = attributes.value(QLatin1String("t")).toString();
    bool ok = false;
    const int style = attributes.value(QLatin1String("s")).toInt(&ok);
    // An absent or non-numeric s gives -1, which makes numberValue skip the date check.
    cell.style = ok ? style : -1;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // A formula's <f> falls to skipCurrentElement. Its cached result is read from <v>.
        if (xml.name() == u"v")
            cell.value = xml.readElementText(QXmlStreamReader::SkipChildElements);
        else if (xml.name() == u"is")
            cell.inlineText = readStringItem(xml);
        else
            xml.skipCurrentElement();
    }
    return cell;
}

QVariant numberValue(const RawCell& cell, const SheetContext& context)
{
    bool ok = false;
    const double number = cell.value.trimmed().toDouble(&ok);
    // Unparsable text gives an invalid value, and readSheetGrid leaves the cell out.
    if (!ok)
        return {};
    if (cell.style >= 0 && cell.style < context.styles.dateStyle.size() && context.styles.dateStyle[cell.style])
        return fromSerial(number, context.date1904);
    // Below 9e15, every whole double is an exact integer. "42" becomes qint64 42, while "42.0" or
    // "4.2E1" stay double.
    const bool whole = std::abs(number) < 9.0e15 && number == std::floor(number);
    if (whole && !cell.value.contains(u'.') && !cell.value.contains(u'e', Qt::CaseInsensitive))
        return qint64(number);
    return number;
}

QVariant cellValue(const RawCell& cell, const SheetContext& context)
{
    if (cell.type == u"s") {
        bool ok = false;
        const int index = cell.value.trimmed().toInt(&ok);
        // An out-of-range or non-numeric index gives an invalid value, and the cell is left out.
        return ok && index >= 0 && index < context.sharedStrings.size() ? QVariant(context.sharedStrings[index])
                                                                        : QVariant();
    }
    if (cell.type == u"inlineStr")
        return cell.inlineText;
    if (cell.type == u"str")
        return cell.value;
    if (cell.type == u"b")
        return cell.value.trimmed() == u"1";
    // Error cells are left out of the grid.
    if (cell.type == u"e")
        return {};
    if (cell.type == u"d") {
        const QDateTime when = QDateTime::fromString(cell.value.trimmed(), Qt::ISODate);
        // A value at exactly midnight becomes a plain QDate.
        return when.isValid() && when.time() == QTime(0, 0) ? QVariant(when.date()) : QVariant(when);
    }
    return numberValue(cell, context);
}

} // namespace

std::optional<QList<QList<QVariant>>> readSheetGrid(const QByteArray& bytes, const SheetContext& context)
{
    QList<QList<QVariant>> grid;
    QXmlStreamReader xml(bytes);
    qint64 cells = 0;
    int nextColumn = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row") {
            // The row's r attribute is not read, so rows take their place in document order.
            grid.append(QList<QVariant>());
            nextColumn = 0;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const RawCell raw = readRawCell(xml);
        // A cell without a reference goes one column after the previous cell in the same row.
        const int column = raw.column >= 0 ? raw.column : nextColumn;
        nextColumn = column + 1;
        const QVariant value = cellValue(raw, context);
        // Skipped cells still advanced nextColumn above, keeping later reference-less cells in
        // place.
        if (column >= MaxTableColumns || !value.isValid())
            continue;
        // A cell that appears before any <row> gets a row of its own.
        if (grid.isEmpty())
            grid.append(QList<QVariant>());
        QList<QVariant>& row = grid.back();
        if (row.size() <= column) {
            // The count includes the padding. A row whose first cell is in column 9 adds 10. The
            // limit of 2,097,152 applies across the whole sheet.
            cells += column + 1 - row.size();
            if (cells > MaxTableCells)
                return std::nullopt;
            row.resize(column + 1);
        }
        row[column] = value;
    }
    // Malformed XML fails the whole sheet, even if rows were read.
    if (xml.hasError())
        return std::nullopt;
    return grid;
}

} // namespace kalvora::data::xlsx
