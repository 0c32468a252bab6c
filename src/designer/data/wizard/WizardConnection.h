#pragma once

#include "designer/data/PagedRows.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace kalvora::app::wizard {

// The source the connection wizard holds while it runs: its own connection, the source's tables
// and the query over the chosen table, with a model that reads the rows a page at a time as the
// grid scrolls, never all at once. The connection string keeps its password in memory only.
class WizardConnection {
public:
    WizardConnection();
    ~WizardConnection();
    WizardConnection(const WizardConnection&) = delete;
    WizardConnection& operator=(const WizardConnection&) = delete;

    // Closes, then opens the source and lists its tables; false with the driver's message and
    // closed when it cannot be opened.
    bool connect(const QString& conString, QString* error);
    // Opens "SELECT * FROM" the table; false with the driver's message.
    bool openTable(const QString& table, QString* error);
    // Runs the query again.
    bool reopen(QString* error);
    void close();

    bool isConnected() const { return m_connected; }
    // A data set is open: a table's rows are in the model.
    bool isOpen() const { return m_connected && !m_query.isEmpty(); }

    const QString& conString() const { return m_conString; }
    const QStringList& tables() const { return m_tables; }
    const QString& table() const { return m_table; }
    const QString& query() const { return m_query; }
    QStringList fieldNames() const;
    // The records of the query, counted by the source; -1 when it cannot say.
    qint64 recordCount() const;
    PagedRows& model() const { return *m_model; }

private:
    QString m_name;
    QString m_conString;
    QStringList m_tables;
    QString m_table;
    QString m_query;
    bool m_connected = false;
    std::unique_ptr<PagedRows> m_model;
};

} // namespace kalvora::app::wizard
