#pragma once

#include "script/ConnectionString.h"

#include <QString>

namespace kalvora::data {

// The ODBC string that opens SQL Server through the FreeTDS driver for a "Provider=SQLOLEDB"
// connection string: "Driver={FreeTDS};Server=HOST;Port=PORT;Database=DB;". "Data Source" is
// "host", "host,port" (the form SQL Server's own clients write) or "host\instance"; a "Port"
// part wins over the port after the comma. A value holding ';', '{' or '}' is put in braces, so
// a server or database name cannot add parts of its own to the string.
QString sqlServerOdbcString(const script::ConnectionString& cs);

} // namespace kalvora::data
