#pragma once

// The connection strings the connection wizard builds, one function per kind of source. They
// carry the password as typed: the wizard connects with it and files it in the credential store
// when it finishes, writing only the string without it into the design.

#include "data/CsvReader.h"
#include "data/SourceKind.h"

#include <QString>

namespace kalvora::app::wizard {

// "Provider=Microsoft.Jet.OLEDB.4.0;" [Password=...;] "Data Source=FILE;Persist Security Info=..."
// (True when a user name is typed; the name itself is not put in).
QString accessString(const QString& file, const QString& user, const QString& password);
// By the file's extension: .xlsx through the ACE provider (Excel 12.0), else Jet (Excel 8.0).
QString excelString(const QString& file);

// "Data Source=SERVER,PORT" as SQL Server's clients write a port; a named instance
// ("server\\instance") is found through the server's browser service, so it gets no port.
struct SqlServerLogin {
    QString server;
    QString database;
    bool integrated = true; // "Windows Tümleşik Güvenliği Kullan"
    QString user;
    QString password;
    bool keepPassword = true; // "Parola Kaydet"
    int port = 1433;
};
QString sqlServerString(const SqlServerLogin& login);

struct PostgresLogin {
    QString host; // a host name, or the folder of the server's Unix socket
    int port = 5432;
    QString database;
    QString user;
    QString password;
};
QString postgresString(const PostgresLogin& login);

QString sqliteString(const QString& file);

// The ODBC string the "ODBC Veri Kaynağı" page starts from, and the one for a data source name.
QString odbcStartString();
QString odbcString(const QString& dsn);

// Folder sources: "Data Source=FOLDER/;Extended Properties=VERSION" ("DBASE III", "DBASE IV",
// "Paradox 5.x", "Paradox 7.x").
QString folderString(const QString& folder, const QString& version);

// Our own text provider with the separators, header flag and character set of the text pages.
QString textString(const QString& file, const data::CsvOptions& options);

// The query that opens a whole table, with the table name quoted as the source's SQL wants it.
QString selectAllQuery(data::SourceKind kind, const QString& table);

} // namespace kalvora::app::wizard
