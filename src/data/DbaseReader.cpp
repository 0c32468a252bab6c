/*
 * Reads dBase files through shapelib into value tables. The handle is owned by a unique_ptr with a
 * deleter that calls DBFClose. The field descriptors are read first, capped at MaxTableColumns.
 * Every record that is not deleted is then read as strings and converted according to its field's
 * type, until the next row would pass MaxTableCells. The folder variant applies the same
 * single-file reader to each .dbf file.
 */
#include "data/DbaseReader.h"

#include "data/TableFolder.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <shapefil.h>

#include <memory>

namespace kalvora::data {

namespace {

// Makes sure DBFClose runs on every return path of readDbase.
struct DbfCloser {
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfFile = std::unique_ptr<DBFInfo, DbfCloser>;

struct Field {
    QString name;
    DBFFieldType type = FTString;
    int decimals = 0;
};

QString decodeText(const char* bytes)
{
    const QByteArray raw(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : text;
}

QVariant numberOf(const QString& text, int decimals)
{
    bool ok = false;
    // A field with no decimals is tried as a whole number first. A failed whole number, or a field
    // with decimals, is read as a real number. Text that does not parse gives null. Example: " 42
    // " becomes 42 and "3.50" becomes 3.5.
    if (decimals == 0) {
        const qint64 whole = text.trimmed().toLongLong(&ok);
        if (ok)
            return whole;
    }
    const double real = text.trimmed().toDouble(&ok);
    return ok ? QVariant(real) : QVariant();
}

QVariant logicalOf(const QString& text)
{
    // Only the first non-space character counts, in any case: T or Y gives true, F or N gives
    // false. Anything else, a blank included, gives null.
    const QChar c = text.trimmed().isEmpty() ? QChar(u'?') : text.trimmed().front().toUpper();
    if (c == u'T' || c == u'Y')
        return true;
    if (c == u'F' || c == u'N')
        return false;
    return {};
}

QVariant valueOf(DBFHandle dbf, int record, int column, const Field& field)
{
    // Null attributes are checked before any conversion. Every value is read as a string, and
    // field types not listed below stay text.
    if (DBFIsAttributeNULL(dbf, record, column))
        return {};
    const QString text = decodeText(DBFReadStringAttribute(dbf, record, column));
    switch (field.type) {
    case FTInteger:
    case FTDouble: return numberOf(text, field.decimals);
    case FTLogical: return logicalOf(text);
    case FTDate: {
        // The date must be eight digits, year then month then day. Blank or invalid text gives
        // null.
        const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("yyyyMMdd"));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    default: return text;
    }
}

QList<Field> fieldsOf(DBFHandle dbf)
{
    QList<Field> fields;
    const int count = DBFGetFieldCount(dbf);
    // Columns past MaxTableColumns are skipped. Values are read only for the kept fields, so the
    // extra columns are never touched.
    for (int i = 0; i < count && i < MaxTableColumns; ++i) {
        // The buffer is zeroed and has room for shapelib's longest name plus its terminator.
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType type = DBFGetFieldInfo(dbf, i, name, &width, &decimals);
        fields.append({decodeText(name), type, decimals});
    }
    return fields;
}

ValueTable tableOf(DBFHandle dbf, const QString& name)
{
    const QList<Field> fields = fieldsOf(dbf);
    ValueTable table;
    table.name = name;
    for (const Field& f : fields)
        table.fields.append(f.name);
    const int records = DBFGetRecordCount(dbf);
    // Reading stops before a row that would take rows × fields past MaxTableCells. Deleted records
    // do not count toward the limit. With zero fields the product stays 0, so every record gives
    // an empty row.
    for (int r = 0; r < records && qint64(table.rows.size() + 1) * fields.size() <= MaxTableCells; ++r) {
        if (DBFIsRecordDeleted(dbf, r))
            continue;
        QList<QVariant> row;
        row.reserve(fields.size());
        for (int c = 0; c < fields.size(); ++c)
            row.append(valueOf(dbf, r, c, fields[c]));
        table.rows.append(std::move(row));
    }
    return table;
}

} // namespace

std::optional<ValueTable> readDbase(const QString& path, QString* error)
{
    DbfFile dbf(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!dbf) {
        if (error)
            *error = QStringLiteral("%1: dBase dosyası okunamadı").arg(path);
        return std::nullopt;
    }
    // The table takes the file name up to its last extension. Example: "a.b.dbf" becomes table
    // "a.b".
    return tableOf(dbf.get(), QFileInfo(path).completeBaseName());
}

std::optional<QList<ValueTable>> readDbaseSource(const QString& path, QString* error)
{
    return readTableFolder(path, QStringLiteral("*.dbf"), readDbase, error);
}

} // namespace kalvora::data
