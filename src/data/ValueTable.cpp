/*
 * Turns a possibly ragged grid of cells into a ValueTable. Rows are cut to MaxTableColumns and
 * all-null rows are dropped. With a header, the first remaining row is taken as the header. Every
 * kept record is padded with null cells to the widest row.
 */
#include "data/ValueTable.h"

#include "data/FieldNames.h"

#include <algorithm>

namespace kalvora::data {

namespace {

bool isBlankRow(const QList<QVariant>& row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QVariant& v) { return !v.isValid() || v.isNull(); });
}

QStringList headerTexts(const QList<QVariant>& row)
{
    QStringList texts;
    for (const QVariant& v : row)
        texts.append(v.toString());
    return texts;
}

} // namespace

ValueTable tableFromGrid(const QString& name, QList<QList<QVariant>> grid, bool header)
{
    ValueTable table;
    table.name = name;
    QStringList headerRow;
    qsizetype columns = 0;
    bool headerPending = header;
    for (QList<QVariant>& row : grid) {
        if (row.size() > MaxTableColumns)
            row.resize(MaxTableColumns);
        // The blank test runs after the cut. A row whose only values lay beyond column 1024 is
        // therefore dropped.
        if (isBlankRow(row))
            continue;
        // The header row counts toward the width. A 5-cell header over 3-cell records gives 5
        // fields, and each record gains two null cells.
        columns = std::max(columns, row.size());
        if (headerPending) {
            headerRow = headerTexts(row);
            headerPending = false;
            continue;
        }
        table.rows.append(std::move(row));
    }
    for (QList<QVariant>& row : table.rows)
        row.resize(columns);
    table.fields = fieldNamesFrom(headerRow, columns);
    return table;
}

} // namespace kalvora::data
