#pragma once

#include "data/SourceKind.h"

#include <QString>

namespace kalvora::data {

// Statements are written with [name] quoting, as SQLite, SQL Server and Access take it. For
// PostgreSQL every [name] outside a quoted text or name becomes "name" ("]]" inside standing for
// "]", '"' doubled); other sources get the statement as it is.
QString statementFor(const QString& sql, SourceKind kind);

} // namespace kalvora::data
