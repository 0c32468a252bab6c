/*
 * Owns the wizard's single named database connection, the list of the source's tables and the
 * query over the chosen table. The PagedRows model reads that query's rows. connect must succeed
 * before openTable or reopen can return true. close, which also runs in the destructor, resets
 * every member so that isConnected and isOpen report false.
 */
#include "designer/data/wizard/WizardConnection.h"

#include "data/SourceKind.h"
#include "data/SourceConnection.h"
#include "designer/data/wizard/ConnectionStrings.h"
#include "script/ConnectionString.h"

#include <QSqlDatabase>

namespace kalvora::app::wizard {

WizardConnection::WizardConnection()
    : m_name(QStringLiteral("kalvora-wizard-%1").arg(quintptr(this), 0, 16)),
      m_model(std::make_unique<PagedRows>(m_name))
{}

WizardConnection::~WizardConnection()
{
    close();
}

bool WizardConnection::connect(const QString& conString, QString* error)
{
    // An earlier connection is always closed first, so a failed connect leaves nothing open.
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
    // The table is recorded even if reopen then fails.
    m_table = table;
    m_query = selectAllQuery(kind, table);
    return reopen(error);
}

bool WizardConnection::reopen(QString* error)
{
    // The model is emptied before any check, so a failed or impossible reopen leaves no stale rows
    // behind.
    m_model->clear();
    if (!m_connected || m_query.isEmpty())
        return false;
    const data::SourceKind kind = data::sourceKindOf(script::ConnectionString::parse(m_conString));
    if (!m_model->setStatement(m_query, takesLimit(kind), error)) {
        // Clearing the query on failure makes isOpen() report false.
        m_query.clear();
        return false;
    }
    return true;
}

void WizardConnection::close()
{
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
    return m_model->fieldNames();
}

qint64 WizardConnection::recordCount() const
{
    // While no data set is open, the count is -1, the same as when the source cannot say.
    return isOpen() ? m_model->recordCount() : -1;
}

} // namespace kalvora::app::wizard
