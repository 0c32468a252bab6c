/*
 * Runs a query over a data source and walks its records forward. Each data set opens its source
 * under a Qt SQL connection name of its own. It runs a count query first and then the ordered
 * query. The records are read through a cursor when the count succeeds, and held in memory when it
 * fails. Navigation goes through the Records object. `m_current` counts the steps taken and gives
 * the record number.
 */
#include "data/DataSet.h"

#include "data/QueryText.h"
#include "data/Records.h"
#include "data/SourceConnection.h"
#include "data/SqlDialect.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kalvora::data {

namespace {

// The number of records the statement gives, when the driver can count them.
std::optional<qint64> countOf(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Returns nullopt when the count statement fails or returns no row. startRecords then holds
    // every record in memory.
    if (!query.exec(countQuery(sql)) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace

// The name is built from the object's address in hex, so two live data sets never share a
// connection.
DataSet::DataSet() : m_connectionName(QStringLiteral("kalvora-dataset-%1").arg(quintptr(this), 0, 16)) {}

DataSet::~DataSet()
{
    close();
}

bool DataSet::open(QString* error)
{
    close();
    QString message;
    if (!openSource(connectionString, m_connectionName, &message, baseFolder)) {
        if (error)
            *error = message;
        return false;
    }
    // Set before the records start so that the close() run on failure also closes the source.
    m_open = true;
    m_tables = QSqlDatabase::database(m_connectionName, false).tables(QSql::Tables);
    if (!startRecords(error)) {
        close();
        return false;
    }
    return true;
}

bool DataSet::startRecords(QString* error)
{
    // Trailing semicolons are removed before the statement is wrapped. Example: "SELECT * FROM
    // t;;" becomes "SELECT * FROM t". The filter is applied before counting, so the count covers
    // only the filtered records.
    QString sql = commandText.trimmed();
    while (sql.endsWith(u';'))
        sql.chop(1);
    if (filtered)
        sql = filteredQuery(sql, filter);
    const SourceKind kind = sourceKindOf(script::ConnectionString::parse(connectionString));
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    // Counted before the records are read: some drivers run one statement at a time.
    const std::optional<qint64> count = countOf(db, statementFor(sql, kind));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only the statement that reads the records is ordered; the count uses the unordered
    // statement.
    if (!query.exec(statementFor(orderedQuery(sql, indexFieldNames), kind))) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        m_fields.append(record.fieldName(i));
    m_records = count ? cursorRecords(std::move(query), *count) : heldRecords(query);
    m_current = 0;
    return true;
}

void DataSet::close()
{
    m_records.reset();
    if (m_open)
        closeSource(m_connectionName);
    m_open = false;
    m_fields.clear();
    m_tables.clear();
    m_current = 0;
}

qint64 DataSet::recordCount() const
{
    // Returns 0 when no records are open.
    return m_records ? m_records->count() : 0;
}

bool DataSet::first(QString* error)
{
    // The position is reset even if the rerun fails. With no records this returns true.
    m_current = 0;
    return !m_records || m_records->first(error);
}

void DataSet::next()
{
    // At the end nothing moves, so recordNo() stops at the record count plus one.
    if (eof())
        return;
    m_records->next();
    ++m_current;
}

bool DataSet::eof() const
{
    return !m_records || m_records->atEnd();
}

int DataSet::fieldIndex(QStringView field) const
{
    // Matching ignores case and the first match wins. Returns -1 when no field matches.
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant DataSet::value(QStringView field) const
{
    const int index = fieldIndex(field);
    if (index < 0 || eof())
        return {};
    return m_records->value(index);
}

std::optional<script::FieldValue> DataSet::field(QStringView name) const
{
    const int index = fieldIndex(name);
    // Only an unknown field gives nullopt. At the end, a known field gives an empty value.
    if (index < 0)
        return std::nullopt;
    const QVariant v = eof() ? QVariant() : m_records->value(index);
    return script::FieldValue{script::valueFromVariant(v), displayText(v)};
}

QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    // Keeping 15 significant digits hides binary noise. Example: 0.1 + 0.2, stored as
    // 0.30000000000000004, shows as "0.3", and 1e20 shows as "1e+20".
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODate);
    default: return value.toString();
    }
}

} // namespace kalvora::data
