#pragma once

#include "data/SourceKind.h"
#include "data/CsvReader.h"

#include <QSqlDatabase>
#include <QStringList>

namespace kalvora::data {

// The files and format of a text source. Two spellings are understood:
//   Provider=Text;Data Source=FILE-OR-FOLDER;Separator=";";Decimal=",";Header=Yes;Unicode=No
//   Provider=Microsoft.Jet.OLEDB.4.0;Data Source=FOLDER;Extended Properties="text;HDR=Yes;FMT=Delimited(;)"
// Separator may also be TAB. A folder stands for every .csv and .txt file in it.
struct TextSource {
    QStringList files;
    CsvOptions options;
};

TextSource textSourceOf(const script::ConnectionString& cs);

// Reads every file of the source into a table of the in-memory database named after the file
// ("urunler.csv"), so that "SELECT * FROM [urunler.csv]" reads it. The files are read anew
// at every call.
bool loadTextSource(QSqlDatabase& db, const TextSource& source, QString* error);

} // namespace kalvora::data
