/*
 * Converts between a design's PaperOptions and the DataChoice the data dialog edits, and builds
 * the SQL text. A generated query carries its filter as a "WHERE" line in second place, so
 * choiceFromPaper can recover the filter from the stored lines. A user-written query is stored
 * already wrapped by effectiveSql, so its filter is not recovered.
 */
#include "designer/data/DataChoice.h"

#include "data/QueryText.h"
#include "model/document/PaperOptions.h"

#include <limits>

namespace kalvora::app {

namespace {

const QString WherePrefix = QStringLiteral("WHERE ");

// The filter of a generated query: the line after "SELECT * FROM [table]" when it starts with WHERE.
QString filterOf(const QStringList& sql, const QString& table)
{
    // For example, {"SELECT * FROM [t]", "WHERE A = 1", ...} gives "A = 1"; any other first line
    // or second line gives an empty filter.
    if (sql.size() < 2 || sql.first() != generatedSql(table, {}, {}).first() || !sql[1].startsWith(WherePrefix))
        return {};
    return sql[1].mid(WherePrefix.size());
}

} // namespace

DataChoice choiceFromPaper(const PaperOptions& paper)
{
    DataChoice choice;
    choice.useData = paper.DataKullan;
    // Any other data form gives a choice with only useData set and mode None.
    if (paper.VeriSekli != DataSekli::daADo)
        return choice;
    choice.table = paper.TableName;
    choice.tables = paper.Tablolar.lines;
    choice.fields = paper.Alanlar.lines;
    choice.sortLines = paper.Siralar.lines;
    choice.sql = paper.SQL.lines;
    choice.mode = paper.OzelSql ? DataMode::Custom : DataMode::Generated;
    if (!paper.OzelSql)
        choice.filter = filterOf(choice.sql, choice.table);
    return choice;
}

QStringList generatedSql(const QString& table, const QStringList& sortLines, const QString& filter)
{
    QStringList lines = data::generateQuery(table, sortLines);
    // A filter of only spaces adds no WHERE line.
    if (!filter.trimmed().isEmpty())
        lines.insert(1, WherePrefix + filter);
    return lines;
}

void regenerate(DataChoice& choice)
{
    // With no table list there is nothing to build from, so the memo keeps its current lines.
    if (choice.mode == DataMode::Generated && !choice.tables.isEmpty())
        choice.sql = generatedSql(choice.table, choice.sortLines, choice.filter);
}

QString effectiveSql(const DataChoice& choice)
{
    const QString memo = choice.sql.join(u'\n');
    // A generated memo already holds its WHERE line from regenerate, so only a custom query needs
    // wrapping.
    if (choice.mode != DataMode::Custom || choice.filter.trimmed().isEmpty())
        return memo;
    // The query on lines of its own: a comment at its end cannot swallow the parenthesis.
    return QStringLiteral("SELECT * FROM (\n%1\n) AS kayitlar\nWHERE %2").arg(memo, choice.filter);
}

void storeChoice(PaperOptions& paper, const DataChoice& choice, qint64 recordCount, const QStringList& resultFields)
{
    paper.DataKullan = choice.useData;
    // Clamped to the int32 range; for example, 3,000,000,000 records store 2147483647.
    paper.EtiketSayisi = std::int32_t(std::min<qint64>(recordCount, std::numeric_limits<std::int32_t>::max()));
    paper.Siralar.lines = choice.sortLines;
    paper.SQL.lines = effectiveSql(choice).split(u'\n');
    paper.CustomSql.lines = paper.SQL.lines;
    paper.OzelSql = choice.mode == DataMode::Custom;
    // A custom query keeps the table name stored before.
    if (choice.mode == DataMode::Generated)
        paper.TableName = choice.table;
    paper.Alanlar.lines = resultFields;
}

} // namespace kalvora::app
