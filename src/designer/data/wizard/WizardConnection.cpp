#include "designer/data/wizard/WizardConnection.h"

#include "data/QueryText.h"
#include "data/SourceConnection.h"
#include "designer/data/wizard/ConnectionStrings.h"
#include "script/ConnectionString.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kalvora::app::wizard {

WizardConnection::WizardConnection()
    : m_name(QStringLiteral("kalvora-wizard-%1").arg(quintptr(this), 0, 16)),
      m_model(std::make_unique<QSqlQueryModel>())
{}

WizardConnection::~WizardConnection()
{
    close();
}

bool WizardConnection::connect(const QString& conString, QString* error)
{
    close();
    if (!data::openSource(conString, m_name, error))
        return false;
    m_connected = true;
    m_conString = conString;
    m_tables = QSqlDatabase::database(m_name, false).tables(QSql::Tables);
    return true;
}

bool WizardConnection::openTable(const QString& table, QString* error)
{
    const data::SourceKind kind = data::sourceKindOf(script::ConnectionString::parse(m_conString));
    m_table = table;
    m_query = selectAllQuery(kind, table);
    return reopen(error);
}

bool WizardConnection::reopen(QString* error)
{
    m_model->clear();
    if (!m_connected || m_query.isEmpty())
        return false;
    m_model->setQuery(m_query, QSqlDatabase::database(m_name, false));
    if (!m_model->lastError().isValid())
        return true;
    if (error)
        *error = m_model->lastError().text();
    m_model->clear();
    m_query.clear();
    return false;
}

void WizardConnection::close()
{
    // The model keeps a query made by the connection's driver even when cleared; it gets one
    // on no connection before the driver goes with the connection.
    m_model->setQuery(QSqlQuery(QSqlDatabase()));
    m_model->clear();
    if (m_connected)
        data::closeSource(m_name);
    m_connected = false;
    m_conString.clear();
    m_tables.clear();
    m_table.clear();
    m_query.clear();
}

QStringList WizardConnection::fieldNames() const
{
    QStringList names;
    const QSqlRecord record = m_model->record();
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

qint64 WizardConnection::recordCount() const
{
    if (!isOpen())
        return -1;
    QSqlQuery count(QSqlDatabase::database(m_name, false));
    if (!count.exec(data::countQuery(m_query)) || !count.next())
        return -1;
    return count.value(0).toLongLong();
}

} // namespace kalvora::app::wizard
