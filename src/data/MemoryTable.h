#pragma once

#include "data/CsvReader.h"
#include "data/ValueTable.h"

#include <QSqlDatabase>

namespace kalvora::data {

// Creates the table `name` in the (in-memory SQLite) database and fills it with the rows.
// A column whose non-empty cells are all whole numbers becomes INTEGER, one whose cells are
// all numbers written with `decimalSeparator` (or '.') becomes REAL, any other TEXT; empty
// cells become NULL.
bool loadMemoryTable(QSqlDatabase& db, const QString& name, const CsvTable& table, QChar decimalSeparator,
                     QString* error);

// Creates the table `table.name` and fills it. A column whose values are all whole numbers or
// Booleans becomes INTEGER, all numbers REAL, anything else TEXT (dates as "yyyy-MM-dd",
// date-times as "yyyy-MM-dd HH:mm:ss", times as "HH:mm:ss"); null cells stay NULL.
bool loadValueTable(QSqlDatabase& db, const ValueTable& table, QString* error);

} // namespace kalvora::data
