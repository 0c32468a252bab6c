#pragma once

#include <QSqlDatabase>
#include <QString>

namespace kalvora::frontend {

// Creates STOKLAR and BASKILISTESI when the database lacks them, with the key column the
// database's dialect needs.
bool EnsureTables(QSqlDatabase db, QString* error);

} // namespace kalvora::frontend
