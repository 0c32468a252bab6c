#pragma once

// The pieces of an .xlsx workbook that its sheets refer to.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

class QXmlStreamReader;

namespace kalvora::data::xlsx {

struct Styles {
    QList<bool> dateStyle; // per cell style index: the number format shows a date or time
};

struct SheetContext {
    QStringList sharedStrings;
    Styles styles;
    bool date1904 = false;
};

QStringList readSharedStrings(const QByteArray& xml);
// The text of the <si> or <is> element the reader has just entered: its <t> runs without
// phonetic runs. Leaves the reader on the element's end.
QString readStringItem(QXmlStreamReader& xml);
Styles readStyles(const QByteArray& xml);
// Whether a number format code shows a date or a time.
bool isDateFormat(int id, const QString& code);
// A date serial as a date (whole days), a time (below one day) or a date-time.
QVariant fromSerial(double serial, bool date1904);

// The rows of a worksheet as cells placed by their references; nothing when there are more
// cells than a table may hold.
std::optional<QList<QList<QVariant>>> readSheetGrid(const QByteArray& xml, const SheetContext& context);

} // namespace kalvora::data::xlsx
