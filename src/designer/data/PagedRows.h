#pragma once

#include "data/SourceKind.h"

#include <QAbstractTableModel>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <vector>

namespace kalvora::app {

// The rows of a statement for the browse grid, read on demand in blocks of BlockRows rows. The
// first block is read with the statement; the count query runs once the grid has asked for
// its first rows (so the first page is painted before a slow count), and until it answers the
// grid has the rows read so far and fetches more block by block. A block is read when the grid
// first asks for one of its rows, through LIMIT/OFFSET where the source takes it, otherwise by
// walking the driver's forward cursor (run again to go back). At most HeldBlocks blocks are
// kept, the least recently used is dropped, so a table of a million rows holds no more than a
// table of a thousand.
class PagedRows final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int BlockRows = 256;
    static constexpr std::size_t HeldBlocks = 2; // the visible rows may straddle two blocks

    // Reads from the open Qt SQL connection `connectionName`.
    explicit PagedRows(QString connectionName, QObject* parent = nullptr);

    // Reads the field names and the first block of `sql`; false with the driver's message,
    // leaving the model empty. `paged` when the source takes LIMIT/OFFSET.
    bool setStatement(const QString& sql, bool paged, QString* error);
    void clear();

    QStringList fieldNames() const { return m_fields; }
    // The number of rows, counted now if the count has not answered yet.
    qint64 recordCount();
    // The number of rows once counted, else -1.
    qint64 knownCount() const { return m_count; }
    // The value of a cell, read as the grid would.
    QVariant value(qint64 row, int column) const;
    // How many rows are in memory now.
    qint64 heldRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // The count query has answered (or the last block was read).
    void counted(qint64 rows);

private:
    struct Block {
        qint64 number = -1;
        std::vector<QVariantList> rows;
    };
    const Block& block(qint64 number) const;
    std::vector<QVariantList> readBlock(qint64 number) const;
    std::vector<QVariantList> readPage(qint64 number) const;
    std::vector<QVariantList> readByCursor(qint64 number) const;
    void reset();
    void count();
    void setCount(qint64 rows);

    QString m_connectionName;
    bool m_paged = false;
    QString m_sql;
    QStringList m_fields;
    qint64 m_count = -1; // -1 until counted
    qint64 m_rows = 0;   // the rows the grid has: all once counted, else those read so far
    bool m_countFailed = false;
    mutable QTimer m_countTimer;        // started when the grid first asks for a cell
    mutable std::deque<Block> m_blocks; // most recently used first
    mutable QSqlQuery m_cursor;         // the forward cursor of a source without LIMIT
    mutable qint64 m_cursorRow = 0;     // the row the cursor reads next
};

// Whether the source takes LIMIT/OFFSET; the others are read through the forward cursor.
bool takesLimit(data::SourceKind kind);

} // namespace kalvora::app
