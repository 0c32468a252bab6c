#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kalvora::data {

// Opens the database that an OLE DB style connection string names, as the Qt SQL connection
// `connectionName`:
//   Provider=SQLite          QSQLITE on "Data Source", read only (a missing file is an error)
//   Provider=MSDASQL         QODBC on the DSN in "Data Source" or "DSN", or the ODBC string
//                            in "Extended Properties"; "User ID" and "Password" as login
//   Provider=SQLOLEDB        QODBC through the FreeTDS driver ("Data Source" = server[,port],
//                            "Initial Catalog" = database; see SqlServerTarget.h)
//   Provider=PostgreSQL      QPSQL ("Data Source" = host[:port], "Initial Catalog" or
//                            "Database", "User ID", "Password")
//   text, Excel, dBase,      an in-memory SQLite database holding one table per file, sheet
//   Paradox, Access files    ("Name$") or Access table, read from the files at every opening
// A relative file or folder in "Data Source" is taken from `baseFolder` (the design's folder)
// when given. Returns false with the driver's message when the source cannot be opened; the
// connection is then removed again.
bool openSource(const QString& conString, const QString& connectionName, QString* error,
                const QString& baseFolder = {});

// Closes and removes the connection (every query on it must be gone).
void closeSource(const QString& connectionName);

} // namespace kalvora::data
