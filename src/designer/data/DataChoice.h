#pragma once

#include <QString>
#include <QStringList>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app {

// How the data dialog builds the query: none (no source), generated from the table, the sort
// lines and the filter, or written by the user.
enum class DataMode { None = 0, Generated = 2, Custom = 4 };

// What the data dialog edits: plain data, read from the document and written back on "Tamam".
struct DataChoice {
    QString table;
    QStringList tables;
    QStringList fields;
    QStringList sortLines; // "[FIELD]=ASC" or "[FIELD]=DESC"
    QStringList sql;       // the memo's lines
    QString filter;        // conditions from the grid, joined by AND
    bool useData = false;
    DataMode mode = DataMode::None;
};

// The choice a design holds. A generated query carries its filter as the line "WHERE ..."
// after the first, and that line gives the filter back.
DataChoice choiceFromPaper(const PaperOptions& paper);

// The generated query: "SELECT * FROM [table]", "WHERE filter" when there is one, then the
// ORDER BY lines of the sort lines.
QStringList generatedSql(const QString& table, const QStringList& sortLines, const QString& filter);

// Regenerates the memo from the table, sort lines and filter (a user-written query stays).
void regenerate(DataChoice& choice);

// The statement to browse and to print: the memo, and for a user-written query with a filter
// SELECT * FROM (query) AS kayitlar WHERE filter.
QString effectiveSql(const DataChoice& choice);

// "Tamam": DataKullan, EtiketSayisi (the record count), Siralar, SQL and CustomSql (the
// effective statement), OzelSql and Alanlar (the fields of the statement's result).
void storeChoice(PaperOptions& paper, const DataChoice& choice, qint64 recordCount, const QStringList& resultFields);

} // namespace kalvora::app
