/*
 * Serves a statement's rows to a grid through Qt's fetchMore protocol, reading them in blocks of
 * BlockRows and keeping a small most-recently-used deque of blocks. setStatement probes the field
 * names with a statement that returns no row, then reads block 0. fetchMore appends blocks until
 * one comes back short. Meanwhile data() arms a zero-interval timer whose count() runs the count
 * query and inserts every remaining row at once. m_count stays -1 until one of these paths settles
 * it. Blocks come from LIMIT/OFFSET or from a forward cursor, chosen by the paged flag.
 */
#include "designer/data/PagedRows.h"

#include "data/DataSet.h"
#include "data/QueryText.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

namespace kalvora::app {

namespace {

// Copies the first `columns` values of the query's current record. Callers pass the field count
// found by setStatement, so every row has that many entries.
QVariantList currentRow(const QSqlQuery& query, int columns)
{
    QVariantList row;
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
        row.append(query.value(i));
    return row;
}

} // namespace

// True for every kind except Odbc and SqlServer, whose blocks are read through the forward cursor
// instead.
bool takesLimit(data::SourceKind kind)
{
    return kind != data::SourceKind::Odbc && kind != data::SourceKind::SqlServer;
}

PagedRows::PagedRows(QString connectionName, QObject* parent)
    : QAbstractTableModel(parent), m_connectionName(std::move(connectionName))
{
    // Single-shot with a zero interval, so count() runs on a later pass of the event loop, after
    // the paint that armed the timer.
    m_countTimer.setSingleShot(true);
    m_countTimer.setInterval(0);
    connect(&m_countTimer, &QTimer::timeout, this, &PagedRows::count);
}

void PagedRows::reset()
{
    m_countTimer.stop();
    m_blocks.clear();
    // Dropping the cursor makes readByCursor execute the new statement from row 0.
    m_cursor = QSqlQuery();
    m_fields.clear();
    m_count = -1;
    m_rows = 0;
    m_countFailed = false;
}

bool PagedRows::setStatement(const QString& sql, bool paged, QString* error)
{
    beginResetModel();
    reset();
    m_paged = paged;
    m_sql = sql.trimmed();
    // Trailing semicolons are stripped because the statement is wrapped in a subquery. For
    // example, "SELECT a FROM t;;" becomes "SELECT a FROM t".
    while (m_sql.endsWith(u';'))
        m_sql.chop(1);
    QSqlQuery fields(QSqlDatabase::database(m_connectionName, false));
    fields.setForwardOnly(true);
    // The field names from a statement that gives no row at all.
    const bool ok =
        fields.exec(QStringLiteral("SELECT * FROM (\n") + m_sql + QStringLiteral("\n) AS kayitlar WHERE 1 = 0"));
    if (ok) {
        const QSqlRecord record = fields.record();
        for (int i = 0; i < record.count(); ++i)
            m_fields.append(record.fieldName(i));
        // Block 0 gives the grid its first rows at once. Fewer than BlockRows rows, for example
        // 40, means the statement is exhausted, so the count is 40 without a count query.
        m_rows = qint64(block(0).rows.size());
        if (m_rows < BlockRows)
            m_count = m_rows;
    } else {
        if (error)
            *error = fields.lastError().text();
        // Clearing m_sql makes canFetchMore false and, with the count at 0, leaves an empty model.
        m_sql.clear();
        m_count = 0;
    }
    endResetModel();
    return ok;
}

void PagedRows::clear()
{
    beginResetModel();
    reset();
    m_sql.clear();
    m_count = 0;
    endResetModel();
}

qint64 PagedRows::recordCount()
{
    // Counts synchronously. If the count query fails, the rows read so far are returned instead.
    count();
    return m_count >= 0 ? m_count : m_rows;
}

void PagedRows::count()
{
    m_countTimer.stop();
    // Returns at once when already counted, or after a failed attempt. A failure is not retried
    // until the next reset.
    if (m_count >= 0 || m_countFailed)
        return;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(data::countQuery(m_sql)) || !query.next()) {
        m_countFailed = true; // the grid goes on fetching block by block
        return;
    }
    setCount(query.value(0).toLongLong());
}

void PagedRows::setCount(qint64 rows)
{
    // The max avoids a count below the rows already shown, which would require removing rows. With
    // 512 rows read and a count of 500, m_count becomes 512.
    m_count = std::max(rows, m_rows);
    if (m_count > m_rows) {
        // The model indexes rows by int, so the insert stops at the largest int row, while m_count
        // and m_rows keep the full number.
        const auto last = std::min<qint64>(m_count, std::numeric_limits<int>::max()) - 1;
        beginInsertRows({}, int(m_rows), int(last));
        m_rows = m_count;
        endInsertRows();
    }
    emit counted(m_count);
}

bool PagedRows::canFetchMore(const QModelIndex& parent) const
{
    // Only the top level fetches, and only while the count is unknown and a statement is set.
    return !parent.isValid() && m_count < 0 && !m_sql.isEmpty();
}

void PagedRows::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // While uncounted, each full block adds exactly BlockRows rows, so m_rows / BlockRows
    // addresses the next unread block. With 512 rows, block 2 is read.
    const auto read = qint64(block(m_rows / BlockRows).rows.size());
    if (read > 0 && m_count < 0) {
        beginInsertRows({}, int(m_rows), int(m_rows + read - 1));
        m_rows += read;
        endInsertRows();
    }
    // A short block, including an empty one from a failed read, means the end was reached. The
    // rows read become the count, and fetching stops.
    if (read < BlockRows)
        setCount(m_rows);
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
    // A hit is moved to the front so the deque stays in most-recently-used order. The returned
    // reference holds only until the next call, which may move or drop the block.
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
    // On a miss, the least recently used block at the back is dropped once HeldBlocks are held,
    // and then the new block is read into the front.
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
    // Block n starts at row n * BlockRows, so block 3 reads LIMIT 256 OFFSET 768. A failed query
    // gives an empty block.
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
    // The cursor moves only forward. A block that starts before the cursor's position, or a cursor
    // that is not active, re-executes the statement from row 0.
    if (!m_cursor.isActive() || m_cursorRow > start) {
        m_cursor = QSqlQuery(QSqlDatabase::database(m_connectionName, false));
        m_cursor.setForwardOnly(true);
        m_cursorRow = 0;
        if (!m_cursor.exec(m_sql))
            return {};
    }
    // Skips rows up to the block's start. Reading block 2 right after block 0 steps past rows 256
    // to 511.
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
    if (row < 0 || row >= m_rows || column < 0 || column >= m_fields.size())
        return {};
    // Row 300 falls in block 1 at offset 44. A final short block may not reach the offset, which
    // gives an empty value.
    const Block& b = block(row / BlockRows);
    const std::size_t inBlock = std::size_t(row % BlockRows);
    return inBlock < b.rows.size() ? b.rows[inBlock].value(column) : QVariant();
}

int PagedRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::min<qint64>(m_rows, std::numeric_limits<int>::max()));
}

int PagedRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant PagedRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // The first displayed cell arms the count. Later calls leave it alone while the timer is
    // pending, after counting, or after a failure.
    if (m_count < 0 && !m_countFailed && !m_countTimer.isActive())
        m_countTimer.start(); // counts once the grid has painted what it asked for
    return data::displayText(value(index.row(), index.column()));
}

QVariant PagedRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_fields.value(section);
    // Rows are numbered from 1 in the vertical header.
    return section + 1;
}

} // namespace kalvora::app
