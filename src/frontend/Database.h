#pragma once

// The connection to the stock and print-list database behind the ODBC data source.

#include <QSqlDatabase>
#include <QString>

#include <memory>

namespace kalvora::frontend {

inline const QString DataSourceName = QStringLiteral("KALVORA5DATA");

// Owns one named Qt SQL connection over QODBC. Every query and model on it must be destroyed
// before the Database.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the data source. When no data source of that name exists, registers a per-user one on
    // the SQLite ODBC driver for `embeddedFile` first. Creates the two tables when they are
    // missing. Returns the connection even when it failed to open (queries then fail with the
    // driver's messages); `error` says why.
    static std::unique_ptr<Database> open(const QString& dataSource, const QString& embeddedFile, QString* error);

    // The embedded database file in the user's data folder.
    static QString defaultEmbeddedFile();

    QSqlDatabase connection() const;
    bool isOpen() const;

private:
    explicit Database(QString connectionName);
    QString m_connectionName;
};

} // namespace kalvora::frontend
