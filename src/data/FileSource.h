#pragma once

#include "data/SourceKind.h"

#include <QSqlDatabase>

namespace kalvora::data {

// Whether the kind is read from files into an in-memory database.
bool isFileSource(SourceKind kind);

// Reads the files of an Excel, dBase, Paradox or Access source into tables of the in-memory database:
// a workbook gives one table per sheet ("Sayfa1$"; .xlsx and .xls told apart by their bytes,
// "HDR=No" in the extended properties makes the first row a record), a dBase folder one per
// .dbf file, a Paradox folder one per .db file, an Access file one per user table. The files are read anew at every call.
bool loadFileSource(QSqlDatabase& db, const script::ConnectionString& cs, SourceKind kind, QString* error);

} // namespace kalvora::data
