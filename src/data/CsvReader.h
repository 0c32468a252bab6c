#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kalvora::data {

// How a delimited text file is written.
struct CsvOptions {
    QChar separator = u',';
    QChar decimalSeparator = u',';
    bool header = true;   // the first line names the fields
    bool unicode = false; // UTF-16 (with or without a byte-order mark) instead of UTF-8
};

// A delimited text file as fields and rows of texts. Every row has exactly as many cells as
// there are fields; a missing cell is a null string.
struct CsvTable {
    QStringList fields;
    QList<QStringList> rows;
};

// Reads quoted fields ("" for a quote, separators and line breaks allowed inside), CR LF, LF
// or CR line ends, and ignores blank lines. Fields without a usable header name are called
// F1, F2, ... by their position; a repeated name gets its position appended.
CsvTable readCsv(const QByteArray& bytes, const CsvOptions& options);

// The most columns a row may have; further cells are dropped.
constexpr int MaxCsvColumns = 1024;

} // namespace kalvora::data
