/*
 * Serves a query's rows to a view one page of PageRows rows at a time. setSource fixes the
 * connection name, query, row count and fields. data asks page for the page holding a row, and
 * page either reuses one of the two held pages or reads a new one through pageQuery. The row count
 * is supplied by the caller, not counted here, so the view's total comes only from setSource.
 */
#include "designer/data/wizard/PagedRowModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kalvora::app::wizard {

QString pageQuery(const QString& query, qint64 first, int rows)
{
    // For first 512 and rows 256 this gives "SELECT * FROM (\n<query>\n) AS sayfa LIMIT 256 OFFSET
    // 512".
    return QStringLiteral("SELECT * FROM (\n%1\n) AS sayfa LIMIT %2 OFFSET %3").arg(query).arg(rows).arg(first);
}

void PagedRowModel::setSource(const QString& connectionName, const QString& query, qint64 rows,
                              const QStringList& fields)
{
    beginResetModel();
    m_connection = connectionName;
    m_query = query;
    m_rows = rows;
    m_fields = fields;
    // Empties both held pages and sets their numbers back to -1, so rows of the previous query are
    // never served for the new one.
    m_pages = {};
    endResetModel();
}

void PagedRowModel::clearSource()
{
    setSource({}, {}, 0, {});
}

int PagedRowModel::rowCount(const QModelIndex& parent) const
{
    // Views take an int row count, so larger totals are capped at std::numeric_limits<int>::max().
    return parent.isValid() ? 0 : int(std::min<qint64>(m_rows, std::numeric_limits<int>::max()));
}

int PagedRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant PagedRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Row 600 lies in page 600 / 256 = 2, at row 600 % 256 = 88 of that page, which is read from
    // offset 512.
    const Page& p = page(index.row() / PageRows);
    const qsizetype row = index.row() % PageRows;
    // A page shorter than expected, or a row with fewer columns, yields an empty value instead of
    // reading past the end.
    if (row >= p.rows.size() || index.column() >= p.rows[row].size())
        return {};
    return p.rows[row][index.column()];
}

QVariant PagedRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < m_fields.size())
        return m_fields[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Reads the page in place of the older of the two held; a page the driver cannot read stays
// empty.
const PagedRowModel::Page& PagedRowModel::page(qint64 number) const
{
    for (const Page& held : m_pages)
        if (held.number == number)
            return held;
    // The two slots take turns: the slot at m_oldest is replaced, and the other slot becomes the
    // oldest for next time.
    Page& fresh = m_pages[std::size_t(m_oldest)];
    m_oldest = 1 - m_oldest;
    fresh.number = number;
    fresh.rows.clear();
    // false fetches the named connection without opening it, so pages are read only on a
    // connection that is already open.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Forward only, since the rows are read once, in order.
    query.setForwardOnly(true);
    if (!query.exec(pageQuery(m_query, number * PageRows, PageRows)))
        return fresh;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList values;
        values.reserve(columns);
        for (int c = 0; c < columns; ++c)
            values.append(query.value(c));
        fresh.rows.append(std::move(values));
    }
    return fresh;
}

} // namespace kalvora::app::wizard
