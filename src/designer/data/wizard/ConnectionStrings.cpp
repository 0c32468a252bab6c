/*
 * Builds provider connection strings for each kind of source from the wizard's inputs, as
 * "key=value;" parts in a fixed order. Values pass through quoted, which wraps a value in double
 * quotes when it contains ';' or '"' and doubles any inner quotes. The text source is built
 * through script::ConnectionString instead. selectAllQuery gives the query that opens a whole
 * table.
 */
#include "designer/data/wizard/ConnectionStrings.h"

#include "data/QueryText.h"
#include "script/ConnectionString.h"

#include <QDir>

namespace kalvora::app::wizard {

namespace {

// A value that carries a ';' or a quote is wrapped in quotes as the string's parser expects.
QString quoted(const QString& value)
{
    // For example, a;b becomes "a;b", and a"b becomes "a""b".
    if (!value.contains(u';') && !value.contains(u'"'))
        return value;
    return u'"' + QString(value).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString part(const char* key, const QString& value)
{
    return QLatin1String(key) + u'=' + quoted(value) + u';';
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

} // namespace

QString accessString(const QString& file, const QString& user, const QString& password)
{
    QString s = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
    // A password part is written only when one is typed. The user name only switches Persist
    // Security Info and is never written.
    if (!password.isEmpty())
        s += part("Password", password);
    s += part("Data Source", file);
    // The last part has no trailing ';'.
    return s
           + (user.isEmpty() ? QStringLiteral("Persist Security Info=False")
                             : QStringLiteral("Persist Security Info=True"));
}

QString excelString(const QString& file)
{
    // toUpper makes the extension test case-insensitive. Every other extension takes the second
    // branch.
    if (file.toUpper().endsWith(u".XLSX"))
        return QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;") + part("Data Source", file)
               + QStringLiteral("Extended Properties=Excel 12.0;Persist Security Info=False");
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + part("Data Source", file)
           + QStringLiteral("Extended Properties=Excel 8.0;Persist Security Info=False");
}

QString sqlServerString(const SqlServerLogin& login)
{
    // The password is written only for a non-integrated login that keeps it. An integrated login
    // gets no User ID part either.
    const bool withPassword = !login.integrated && login.keepPassword;
    QString s = QStringLiteral("Provider=SQLOLEDB.1;");
    if (withPassword)
        s += part("Password", login.password);
    if (login.integrated)
        s += QStringLiteral("Integrated Security=SSPI;");
    s += withPassword ? QStringLiteral("Persist Security Info=true;") : QStringLiteral("Persist Security Info=False;");
    if (!login.integrated)
        s += part("User ID", login.user);
    // A backslash marks a named instance, which is kept as typed. Otherwise the port is appended,
    // so server db and port 1433 give "db,1433".
    const bool instance = login.server.contains(u'\\');
    const QString server = instance ? login.server : QStringLiteral("%1,%2").arg(login.server).arg(login.port);
    return s + part("Initial Catalog", login.database) + QStringLiteral("Data Source=") + quoted(server);
}

QString postgresString(const PostgresLogin& login)
{
    QString s = QStringLiteral("Provider=PostgreSQL;") + part("Data Source", login.host)
                + QStringLiteral("Port=%1;").arg(login.port) + part("Initial Catalog", login.database);
    // The user and password parts are left out when empty.
    if (!login.user.isEmpty())
        s += part("User ID", login.user);
    if (!login.password.isEmpty())
        s += part("Password", login.password);
    return s;
}

QString sqliteString(const QString& file)
{
    return QStringLiteral("Provider=SQLite;Data Source=") + quoted(file);
}

QString odbcStartString()
{
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;");
}

QString odbcString(const QString& dsn)
{
    return odbcStartString() + QStringLiteral("Data Source=") + quoted(dsn);
}

QString folderString(const QString& folder, const QString& version)
{
    // Separators are converted and a trailing '/' is ensured, so C:\data becomes C:/data/.
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(u'/'))
        path += u'/';
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;") + part("Data Source", path)
           + part("Extended Properties", version) + QStringLiteral("Persist Security Info=False");
}

QString textString(const QString& file, const data::CsvOptions& options)
{
    // A tab separator is written as TAB, and any other character as itself.
    const QString separator = options.separator == u'\t' ? QStringLiteral("TAB") : QString(options.separator);
    script::ConnectionString cs;
    cs.set(QStringLiteral("Provider"), QStringLiteral("Text"));
    cs.set(QStringLiteral("Data Source"), file);
    cs.set(QStringLiteral("Separator"), separator);
    cs.set(QStringLiteral("Decimal"), QString(options.decimalSeparator));
    cs.set(QStringLiteral("Header"), yesNo(options.header));
    cs.set(QStringLiteral("Unicode"), yesNo(options.unicode));
    return cs.toString();
}

QString selectAllQuery(data::SourceKind kind, const QString& table)
{
    // PostgreSQL gets the name in double quotes with inner quotes doubled. Other kinds use
    // data::generateQuery with no fields, its lines joined by newlines.
    if (kind != data::SourceKind::PostgreSql)
        return data::generateQuery(table, {}).join(u'\n');
    return QStringLiteral("SELECT * FROM \"%1\"").arg(QString(table).replace(u'"', QStringLiteral("\"\"")));
}

} // namespace kalvora::app::wizard
