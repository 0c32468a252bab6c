/*
 * Wraps one named QODBC connection: open registers a SQLite user data source when the named one is
 * missing, opens it and makes sure the tables exist; the destructor closes the connection and
 * removes its name from Qt.
 */
#include "frontend/Database.h"

#include "frontend/OdbcDataSource.h"
#include "frontend/Tables.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace kalvora::frontend {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    // The atomic counter gives each connection its own name, starting at 1.
    return QStringLiteral("pravento-%1").arg(++counter);
}

bool prepareEmbeddedDataSource(const QString& dataSource, const QString& file, QString* error)
{
    if (DataSourceExists(dataSource))
        return true;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return RegisterSqliteUserDataSource(dataSource, QFileInfo(file).absoluteFilePath(), error);
}

} // namespace

Database::Database(QString connectionName) : m_connectionName(std::move(connectionName)) {}

Database::~Database()
{
    {
        // The handle lives in an inner scope so it is gone before removeDatabase, which Qt expects
        // for a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::open(const QString& dataSource, const QString& embeddedFile, QString* error)
{
    std::unique_ptr<Database> database(new Database(nextConnectionName()));
    QString setupError;
    const bool ready = prepareEmbeddedDataSource(dataSource, embeddedFile, &setupError);
    // The connection is added even when setup failed, so connection() still finds it by name.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), database->m_connectionName);
    db.setDatabaseName(dataSource); // QODBC takes the bare data source name
    if (!ready || !db.open()) {
        if (error)
            *error = ready ? db.lastError().text() : setupError;
        return database;
    }
    // When the tables cannot be made, the connection is closed but still returned.
    if (!EnsureTables(db, error))
        db.close();
    return database;
}

QString Database::defaultEmbeddedFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(folder).filePath(QStringLiteral("kalvora5data.sqlite"));
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::isOpen() const
{
    return connection().isOpen();
}

} // namespace kalvora::frontend
