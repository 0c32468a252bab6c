#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace kalvora::data {

// An OLE DB style connection string: "Key=Value;Key=Value". Keys compare without regard to
// case; a value may be wrapped in double quotes (a doubled quote inside stands for one), which
// lets it carry semicolons.
class ConnectionString {
public:
    static ConnectionString parse(QStringView text);

    // The value of the last part with this key, or an empty string.
    QString value(QStringView key) const;
    bool has(QStringView key) const;
    void set(const QString& key, const QString& value);
    void remove(QStringView key);
    QString toString() const;

    const QList<std::pair<QString, QString>>& parts() const { return m_parts; }

private:
    QList<std::pair<QString, QString>> m_parts;
};

// The kinds of source a connection string can name, after the mapping to Qt SQL.
enum class SourceKind {
    Sqlite,     // Provider=SQLite: an SQLite file (the embedded default)
    Odbc,       // Provider=MSDASQL: an ODBC data source through unixODBC
    SqlServer,  // Provider=SQLOLEDB: SQL Server through the FreeTDS ODBC driver
    PostgreSql, // Provider=PostgreSQL
    TextFiles,  // our Provider=Text, or Jet with "text" extended properties
    Excel,      // Jet/ACE with Excel extended properties
    Access,     // Jet/ACE on an .mdb/.accdb file
    Dbase,      // Jet with dBASE extended properties
    Unknown
};

SourceKind sourceKindOf(const ConnectionString& cs);

// The kind of connection a connection string names, as the data dialog shows it after
// "Bağlantı Türü: " ("ODBC", "Access", "Excel", "TXT", "CSV", ... or "Yok").
QString connectionKindCaption(const QString& conString);

} // namespace kalvora::data
