#pragma once

#include "printing/data/CsvReader.h"

#include <QSqlDatabase>

namespace kalvora::data {

// Creates the table `name` in the (in-memory SQLite) database and fills it with the rows.
// A column whose non-empty cells are all whole numbers becomes INTEGER, one whose cells are
// all numbers written with `decimalSeparator` (or '.') becomes REAL, any other TEXT; empty
// cells become NULL.
bool loadMemoryTable(QSqlDatabase& db, const QString& name, const CsvTable& table, QChar decimalSeparator,
                     QString* error);

} // namespace kalvora::data
