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
    : m_name(QStringLiteral("kalvora-wizard-%1").arg(quintptr(this), 0, 16)), m_model(std::make_unique<PagedRowModel>())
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
    m_model->clearSource();
    if (!m_connected || m_query.isEmpty())
        return false;
    QStringList fields;
    {
        QSqlQuery probe(QSqlDatabase::database(m_name, false));
        probe.setForwardOnly(true);
        if (!probe.exec(pageQuery(m_query, 0, 0))) {
            if (error)
                *error = probe.lastError().text();
            m_query.clear();
            return false;
        }
        const QSqlRecord record = probe.record();
        for (int i = 0; i < record.count(); ++i)
            fields.append(record.fieldName(i));
    }
    m_model->setSource(m_name, m_query, std::max<qint64>(0, recordCount()), fields);
    return true;
}

void WizardConnection::close()
{
    m_model->clearSource();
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
    return m_model->fields();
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
