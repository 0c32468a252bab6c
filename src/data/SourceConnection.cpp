/*
 * Turns a connection string into a named Qt SQL connection. sourceKindOf picks the kind, driverOf
 * the Qt driver and configure the driver settings. openSource then opens the connection and, for
 * file sources, has loadFileSource fill the in-memory database. Relative paths of SQLite and file
 * sources are resolved against the base folder first. On any failure the connection is closed and
 * removed, so the same name can be opened again.
 */
#include "data/SourceConnection.h"

#include "data/SourceKind.h"
#include "data/FileSource.h"
#include "data/SqlServerTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace kalvora::data {

namespace {

QString odbcTarget(const script::ConnectionString& cs)
{
    const QString extended = cs.value(u"Extended Properties");
    if (!extended.isEmpty()) {
        const script::ConnectionString inner = script::ConnectionString::parse(extended);
        // QODBC takes a plain DSN name, or a string with ';' for the driver's own connect.
        if (inner.parts().size() == 1 && inner.has(u"DSN"))
            return inner.value(u"DSN");
        // Example: "Driver=X;Server=Y" becomes "Driver=X;Server=Y;", while "DSN=Sales" alone has
        // already given "Sales".
        return extended.endsWith(u';') ? extended : extended + u';';
    }
    // Without extended properties, a DSN part wins over Data Source.
    if (cs.has(u"DSN"))
        return cs.value(u"DSN");
    return cs.value(u"Data Source");
}

void setLogin(QSqlDatabase& db, const script::ConnectionString& cs)
{
    // The OLE DB key wins over its ODBC short form; an empty value leaves the driver's login
    // setting untouched.
    const QString user = cs.has(u"User ID") ? cs.value(u"User ID") : cs.value(u"UID");
    const QString password = cs.has(u"Password") ? cs.value(u"Password") : cs.value(u"PWD");
    if (!user.isEmpty())
        db.setUserName(user);
    if (!password.isEmpty())
        db.setPassword(password);
}

void setPostgres(QSqlDatabase& db, const script::ConnectionString& cs)
{
    const QString host = cs.value(u"Data Source");
    // Example: "db:5433" gives host "db" and port 5433. With colon > 0 a leading colon is not a
    // split point, and a later "Port" part overrides the port.
    const qsizetype colon = host.lastIndexOf(u':');
    db.setHostName(colon > 0 ? host.left(colon) : host);
    if (colon > 0)
        db.setPort(host.mid(colon + 1).toInt());
    if (cs.has(u"Port"))
        db.setPort(cs.value(u"Port").toInt());
    // "Initial Catalog" wins over "Database".
    db.setDatabaseName(cs.has(u"Initial Catalog") ? cs.value(u"Initial Catalog") : cs.value(u"Database"));
}

// Sets up the connection; false with a message for sources that are not available.
bool configure(QSqlDatabase& db, const script::ConnectionString& cs, SourceKind kind, QString* error)
{
    switch (kind) {
    case SourceKind::Sqlite: {
        const QString file = cs.value(u"Data Source");
        if (!QFileInfo(file).isFile()) {
            *error = QStringLiteral("%1: dosya bulunamadı").arg(file);
            return false;
        }
        db.setDatabaseName(file);
        // Opens the file read only, so statements cannot change the source.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        return true;
    }
    case SourceKind::Odbc:
        db.setDatabaseName(odbcTarget(cs));
        setLogin(db, cs);
        return true;
    case SourceKind::SqlServer:
        db.setDatabaseName(sqlServerOdbcString(cs));
        setLogin(db, cs);
        return true;
    case SourceKind::PostgreSql:
        setPostgres(db, cs);
        setLogin(db, cs);
        return true;
    case SourceKind::TextFiles:
    case SourceKind::Excel:
    case SourceKind::Dbase:
    case SourceKind::Paradox:
    // A file source starts as an empty in-memory SQLite database; openSource loads its tables once
    // it is open.
    case SourceKind::Access: db.setDatabaseName(QStringLiteral(":memory:")); return true;
    default: *error = QStringLiteral("Bu bağlantı türü desteklenmiyor: %1").arg(cs.value(u"Provider")); return false;
    }
}

QString resolved(const QString& path, const QString& baseFolder)
{
    // Absolute or empty paths, and any path when no base is given, pass through. Example:
    // "data/a.csv" with base "/home/u/design" becomes "/home/u/design/data/a.csv".
    if (baseFolder.isEmpty() || path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    return QDir(baseFolder).filePath(path);
}

const char* driverOf(SourceKind kind)
{
    switch (kind) {
    case SourceKind::Odbc:
    case SourceKind::SqlServer: return "QODBC";
    case SourceKind::PostgreSql: return "QPSQL";
    // SQLite, the file sources and Unknown use QSQLITE; Unknown then fails in configure.
    default: return "QSQLITE";
    }
}

} // namespace

bool openSource(const QString& conString, const QString& connectionName, QString* error, const QString& baseFolder)
{
    QString message;
    script::ConnectionString cs = script::ConnectionString::parse(conString);
    const SourceKind kind = sourceKindOf(cs);
    if (kind == SourceKind::Sqlite || isFileSource(kind))
        cs.set(QStringLiteral("Data Source"), resolved(cs.value(u"Data Source"), baseFolder));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(driverOf(kind)), connectionName);
        ok = configure(db, cs, kind, &message);
        if (ok && !db.open()) {
            message = db.lastError().text();
            ok = false;
        }
        // Loading runs only after the in-memory database has opened.
        if (ok && isFileSource(kind))
            ok = loadFileSource(db, cs, kind, &message);
        if (!ok)
            db.close();
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(connectionName);
        if (error)
            *error = message;
    }
    return ok;
}

void closeSource(const QString& connectionName)
{
    {
        // false looks the connection up without opening it. An unknown name gives an invalid
        // handle, and removeDatabase still runs.
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace kalvora::data
