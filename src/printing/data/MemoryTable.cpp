/*
 * Loads a parsed CSV table into a database table. Each column's type is first inferred by scanning
 * every row, a CREATE TABLE is issued with those types, and then all rows are inserted through one
 * prepared statement inside a transaction, with each cell converted to its column's type. Any SQL
 * failure returns false and puts the driver's error text in error when error is non-null.
 */
#include "printing/data/MemoryTable.h"

#include "printing/data/QueryText.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kalvora::data {

namespace {

enum class ColumnType { Integer, Real, Text };

bool readWhole(const QString& cell, qint64* out)
{
    bool ok = false;
    const qint64 v = cell.trimmed().toLongLong(&ok);
    if (ok && out)
        *out = v;
    return ok;
}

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

ColumnType columnType(const CsvTable& table, qsizetype column, QChar decimal)
{
    // A column starts as Integer and only widens: a non-whole cell moves it to Real, and a
    // non-number makes it Text at once. For example, cells 1, 2,5, x go Integer, Real, Text. Every
    // row must have a cell for each field.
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
    // A column with only empty cells, or a table with no rows, becomes TEXT.
    return any ? type : ColumnType::Text;
}

QVariant cellValue(const QString& cell, ColumnType type, QChar decimal)
{
    // Empty cells bind as a null QVariant and are stored as NULL.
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

QString createStatement(const QString& name, const QStringList& fields, const QList<ColumnType>& types)
{
    QStringList columns;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const char* type = types[i] == ColumnType::Integer ? " INTEGER" : types[i] == ColumnType::Real ? " REAL" : " TEXT";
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

} // namespace

bool loadMemoryTable(QSqlDatabase& db, const QString& name, const CsvTable& table, QChar decimal, QString* error)
{
    if (table.fields.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: no fields").arg(name);
        return false;
    }
    QList<ColumnType> types;
    for (qsizetype c = 0; c < table.fields.size(); ++c)
        types.append(columnType(table, c, decimal));
    QSqlQuery query(db);
    if (!query.exec(createStatement(name, table.fields, types)))
        return failWith(query.lastError(), error);
    QString insert = QStringLiteral("INSERT INTO ") + quoteIdentifier(name) + QStringLiteral(" VALUES (");
    // One placeholder per field: three fields give "?, ?, ?".
    insert += QString(QStringLiteral("?, ")).repeated(table.fields.size() - 1) + QStringLiteral("?)");
    db.transaction();
    if (!query.prepare(insert))
        return failWith(query.lastError(), error);
    for (const QStringList& row : table.rows) {
        for (qsizetype c = 0; c < table.fields.size(); ++c)
            query.bindValue(int(c), cellValue(row[c], types[c], decimal));
        if (!query.exec()) {
            db.rollback();
            return failWith(query.lastError(), error);
        }
    }
    db.commit();
    return true;
}

} // namespace kalvora::data
