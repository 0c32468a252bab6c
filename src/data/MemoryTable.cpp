/*
 * Copies a table into a SQLite database as a new table whose column types are inferred from the
 * data. For CSV input, each column is typed by parsing its text cells, and the cells become
 * integers, doubles, text or NULL. The result then follows the same path as a typed ValueTable.
 * That path types each column from the QVariant types of its non-null values, runs CREATE TABLE,
 * and inserts every row with one prepared statement inside a transaction.
 */
#include "data/MemoryTable.h"

#include "data/QueryText.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace kalvora::data {

namespace {

// The order matters: valueColumnType widens with std::max, so Integer then Real gives Real, and
// any Text value gives Text.
enum class ColumnType { Integer, Real, Text };

bool readWhole(const QString& cell, qint64* out)
{
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    if (ok && out)
        *out = v;
    return ok;
}

// With a separator other than '.', a cell holding a point is refused, so "1.234,5" makes its
// column Text. Otherwise the separator is swapped for a point, so "63,5" with ',' reads as 63.5.
bool readReal(const QString& cell, QChar decimal, double* out)
{
    QString text = cell.trimmed();
    if (decimal != u'.') {
        if (text.contains(u'.'))
            return false;
        text.replace(decimal, u'.');
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && out)
        *out = v;
    return ok;
}

// Starts at Integer and only widens: cells "3", "4.5", "x" move it from Integer to Real to Text,
// returning as soon as Text is reached. Empty cells are skipped, and a column with no filled cell
// is Text. Every row must hold at least column + 1 cells.
ColumnType csvColumnType(const CsvTable& table, qsizetype column, QChar decimal)
{
    ColumnType type = ColumnType::Integer;
    bool any = false;
    for (const QStringList& row : table.rows) {
        const QString& cell = row[column];
        if (cell.isEmpty())
            continue;
        any = true;
        if (type == ColumnType::Integer && !readWhole(cell, nullptr))
            type = ColumnType::Real;
        if (type == ColumnType::Real && !readReal(cell, decimal, nullptr))
            return ColumnType::Text;
    }
    return any ? type : ColumnType::Text;
}

// The parse cannot fail here, because the column type was chosen by parsing every non-empty cell
// of the column the same way.
QVariant csvCellValue(const QString& cell, ColumnType type, QChar decimal)
{
    if (cell.isEmpty())
        return {};
    if (type == ColumnType::Integer) {
        qint64 v = 0;
        readWhole(cell, &v);
        return v;
    }
    if (type == ColumnType::Real) {
        double v = 0;
        readReal(cell, decimal, &v);
        return v;
    }
    return cell;
}

bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Booleans count as Integer and are stored as 0 or 1. Dates, times and every other type fall to
// Text.
ColumnType typeOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ColumnType::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return ColumnType::Real;
    default: return ColumnType::Text;
    }
}

ColumnType valueColumnType(const ValueTable& table, qsizetype column)
{
    ColumnType type = ColumnType::Integer;
    bool any = false;
    for (const QList<QVariant>& row : table.rows) {
        if (isNull(row[column]))
            continue;
        any = true;
        type = std::max(type, typeOf(row[column]));
    }
    return any ? type : ColumnType::Text;
}

// Reached only for Text columns. A double among strings is written with up to 15 significant
// digits, so 0.1 stays "0.1".
QString textOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

QVariant stored(const QVariant& v, ColumnType type)
{
    if (isNull(v))
        return {};
    if (type == ColumnType::Integer)
        return v.toLongLong();
    if (type == ColumnType::Real)
        return v.toDouble();
    return textOf(v);
}

// For fields A and B typed Integer and Text, it yields CREATE TABLE with the quoted table name,
// then A INTEGER and B TEXT, each field name quoted, inside parentheses.
QString createStatement(const QString& name, const QStringList& fields, const QList<ColumnType>& types)
{
    QStringList columns;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const char* type = types[i] == ColumnType::Integer ? " INTEGER"
                           : types[i] == ColumnType::Real  ? " REAL"
                                                           : " TEXT";
        columns.append(quoteIdentifier(fields[i]) + QLatin1String(type));
    }
    return QStringLiteral("CREATE TABLE ") + quoteIdentifier(name) + u'(' + columns.join(u", ") + u')';
}

bool failWith(const QSqlError& e, QString* error)
{
    if (error)
        *error = e.text();
    return false;
}

bool insertRows(QSqlDatabase& db, QSqlQuery& query, const ValueTable& table, const QList<ColumnType>& types,
                QString* error)
{
    QString insert = QStringLiteral("INSERT INTO ") + quoteIdentifier(table.name) + QStringLiteral(" VALUES (");
    // One placeholder per field, so three fields give "?, ?, ?)". loadValueTable has already
    // ensured there is at least one field.
    insert += QString(QStringLiteral("?, ")).repeated(table.fields.size() - 1) + QStringLiteral("?)");
    if (!query.prepare(insert))
        return failWith(query.lastError(), error);
    // All rows go in under one transaction. A failing row rolls back every inserted row, but the
    // table stays, empty, because CREATE TABLE ran before the transaction.
    db.transaction();
    for (const QList<QVariant>& row : table.rows) {
        for (qsizetype c = 0; c < table.fields.size(); ++c)
            query.bindValue(int(c), stored(row[c], types[c]));
        if (!query.exec()) {
            db.rollback();
            return failWith(query.lastError(), error);
        }
    }
    db.commit();
    return true;
}

} // namespace

bool loadValueTable(QSqlDatabase& db, const ValueTable& table, QString* error)
{
    // A table without fields is refused before anything is created. On every failure path error
    // may be null.
    if (table.fields.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: no fields").arg(table.name);
        return false;
    }
    QList<ColumnType> types;
    for (qsizetype c = 0; c < table.fields.size(); ++c)
        types.append(valueColumnType(table, c));
    QSqlQuery query(db);
    if (!query.exec(createStatement(table.name, table.fields, types)))
        return failWith(query.lastError(), error);
    return insertRows(db, query, table, types, error);
}

bool loadMemoryTable(QSqlDatabase& db, const QString& name, const CsvTable& table, QChar decimal, QString* error)
{
    ValueTable values;
    values.name = name;
    values.fields = table.fields;
    // CSV columns are typed from their text here. loadValueTable types them again from the
    // converted QVariants, with the same result, because qint64, double and QString map back to
    // Integer, Real and Text.
    QList<ColumnType> types;
    for (qsizetype c = 0; c < table.fields.size(); ++c)
        types.append(csvColumnType(table, c, decimal));
    values.rows.reserve(table.rows.size());
    for (const QStringList& row : table.rows) {
        QList<QVariant> cells;
        cells.reserve(row.size());
        // Only as many cells as there are fields are taken, so extra cells in a row are ignored.
        for (qsizetype c = 0; c < table.fields.size(); ++c)
            cells.append(csvCellValue(row[c], types[c], decimal));
        values.rows.append(std::move(cells));
    }
    return loadValueTable(db, values, error);
}

} // namespace kalvora::data
