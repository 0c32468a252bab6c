#pragma once

#include "data/ValueTable.h"

#include <QList>
#include <QString>

#include <optional>

namespace kalvora::data {

// Reads every user table of an Access database (.mdb, .accdb) through libmdb into a table of
// the same name. Texts and memos come as texts, whole and real numbers as such, yes/no fields
// as Booleans, date-times as dates or date-times; binary and OLE fields stay null.
std::optional<QList<ValueTable>> readAccess(const QString& path, QString* error);

} // namespace kalvora::data
