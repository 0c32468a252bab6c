#pragma once

#include "script/ConnectionString.h"

namespace kalvora::data {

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
    Paradox,    // Jet with Paradox extended properties
    Unknown
};

SourceKind sourceKindOf(const script::ConnectionString& cs);

// The kind of connection a connection string names, as the data dialog shows it after
// "Bağlantı Türü: " ("ODBC", "Access", "Excel", "TXT", "CSV", ... or "Yok").
QString connectionKindCaption(const QString& conString);

} // namespace kalvora::data
