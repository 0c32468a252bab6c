#include "designer/data/PagedRows.h"

#include "data/DataSet.h"
#include "data/QueryText.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace kalvora::app {

namespace {

QVariantList currentRow(const QSqlQuery& query, int columns)
{
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
        row.append(query.value(i));
    return row;
}

} // namespace

bool takesLimit(data::SourceKind kind)
{
    return kind != data::SourceKind::Odbc && kind != data::SourceKind::SqlServer;
}

PagedRows::PagedRows(QString connectionName, QObject* parent)
    : QAbstractTableModel(parent), m_connectionName(std::move(connectionName))
{}

bool PagedRows::setStatement(const QString& sql, bool paged, QString* error)
{
    beginResetModel();
    m_paged = paged;
    m_blocks.clear();
    m_cursor = QSqlQuery();
    m_fields.clear();
    m_count = 0;
    m_sql = sql.trimmed();
    while (m_sql.endsWith(u';'))
        m_sql.chop(1);
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery count(db);
    count.setForwardOnly(true);
    QSqlQuery fields(db);
    fields.setForwardOnly(true);
    // The field names from a statement that gives no row at all.
    const bool ok =
        count.exec(data::countQuery(m_sql)) && count.next()
        && fields.exec(QStringLiteral("SELECT * FROM (\n") + m_sql + QStringLiteral("\n) AS kayitlar WHERE 1 = 0"));
    if (ok) {
        m_count = count.value(0).toLongLong();
        const QSqlRecord record = fields.record();
        for (int i = 0; i < record.count(); ++i)
            m_fields.append(record.fieldName(i));
    } else if (error) {
        *error = (count.lastError().isValid() ? count.lastError() : fields.lastError()).text();
    }
    if (!ok)
        m_count = 0;
    endResetModel();
    return ok;
}

void PagedRows::clear()
{
    beginResetModel();
    m_blocks.clear();
    m_cursor = QSqlQuery();
    m_fields.clear();
    m_count = 0;
    m_sql.clear();
    endResetModel();
}

qint64 PagedRows::heldRows() const
{
    qint64 rows = 0;
    for (const Block& b : m_blocks)
        rows += qint64(b.rows.size());
    return rows;
}

const PagedRows::Block& PagedRows::block(qint64 number) const
{
    for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it) {
        if (it->number != number)
            continue;
        if (it != m_blocks.begin()) {
            Block used = std::move(*it);
            m_blocks.erase(it);
            m_blocks.push_front(std::move(used));
        }
        return m_blocks.front();
    }
    if (m_blocks.size() >= HeldBlocks)
        m_blocks.pop_back();
    m_blocks.push_front(Block{number, readBlock(number)});
    return m_blocks.front();
}

std::vector<QVariantList> PagedRows::readBlock(qint64 number) const
{
    return m_paged ? readPage(number) : readByCursor(number);
}

std::vector<QVariantList> PagedRows::readPage(qint64 number) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    std::vector<QVariantList> rows;
    if (!query.exec(QStringLiteral("SELECT * FROM (\n%1\n) AS kayitlar LIMIT %2 OFFSET %3")
                        .arg(m_sql)
                        .arg(BlockRows)
                        .arg(number * BlockRows)))
        return rows;
    const int columns = int(m_fields.size());
    while (query.next())
        rows.push_back(currentRow(query, columns));
    return rows;
}

std::vector<QVariantList> PagedRows::readByCursor(qint64 number) const
{
    const qint64 start = number * BlockRows;
    if (!m_cursor.isActive() || m_cursorRow > start) {
        m_cursor = QSqlQuery(QSqlDatabase::database(m_connectionName, false));
        m_cursor.setForwardOnly(true);
        m_cursorRow = 0;
        if (!m_cursor.exec(m_sql))
            return {};
    }
    while (m_cursorRow < start && m_cursor.next())
        ++m_cursorRow;
    std::vector<QVariantList> rows;
    const int columns = int(m_fields.size());
    while (qint64(rows.size()) < BlockRows && m_cursor.next()) {
        rows.push_back(currentRow(m_cursor, columns));
        ++m_cursorRow;
    }
    return rows;
}

QVariant PagedRows::value(qint64 row, int column) const
{
    if (row < 0 || row >= m_count || column < 0 || column >= m_fields.size())
        return {};
    const Block& b = block(row / BlockRows);
    const std::size_t inBlock = std::size_t(row % BlockRows);
    return inBlock < b.rows.size() ? b.rows[inBlock].value(column) : QVariant();
}

int PagedRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::min<qint64>(m_count, std::numeric_limits<int>::max()));
}

int PagedRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant PagedRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return data::displayText(value(index.row(), index.column()));
}

QVariant PagedRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_fields.value(section);
    return section + 1;
}

} // namespace kalvora::app
