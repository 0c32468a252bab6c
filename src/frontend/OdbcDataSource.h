#pragma once

// Looking up and registering ODBC data sources through the unixODBC installer library.

#include <QString>

namespace kalvora::frontend {

// True when a user or system data source of that name exists.
bool DataSourceExists(const QString& name);

// Registers a per-user data source `name` on the SQLite ODBC driver ("SQLite3") for the database
// file. Returns false and sets `error` when the data source cannot be written.
bool RegisterSqliteUserDataSource(const QString& name, const QString& databaseFile, QString* error);

} // namespace kalvora::frontend
