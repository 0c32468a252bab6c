#include "data/DataSet.h"

#include "data/QueryText.h"
#include "data/SourceConnection.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kalvora::data {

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
    m_open = true;
    m_tables = QSqlDatabase::database(m_connectionName, false).tables(QSql::Tables);
    if (!readRows(error)) {
        close();
        return false;
    }
    m_current = 0;
    return true;
}

bool DataSet::readRows(QString* error)
{
    QString sql = commandText.trimmed();
    while (sql.endsWith(u';'))
        sql.chop(1);
    if (filtered)
        sql = filteredQuery(sql, filter);
    sql = orderedQuery(sql, indexFieldNames);
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        m_fields.append(record.fieldName(i));
    while (query.next()) {
        QList<QVariant> row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(query.value(i));
        m_rows.append(std::move(row));
    }
    return true;
}

void DataSet::close()
{
    if (m_open)
        closeSource(m_connectionName);
    m_open = false;
    m_fields.clear();
    m_tables.clear();
    m_rows.clear();
    m_current = 0;
}

int DataSet::fieldIndex(QStringView field) const
{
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
    return m_rows[m_current][index];
}

std::optional<script::FieldValue> DataSet::field(QStringView name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        return std::nullopt;
    const QVariant v = eof() ? QVariant() : m_rows[m_current][index];
    return script::FieldValue{script::valueFromVariant(v), displayText(v)};
}

QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODate);
    default: return value.toString();
    }
}

} // namespace kalvora::data
