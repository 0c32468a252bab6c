/*
 * Two Records implementations sit behind the factory functions. One walks a live forward-only
 * query; the other copies every row into a list first. Both start on the first record, so a caller
 * can read value(), test atEnd() and call next() at once, and call first() to start over.
 */
#include "data/Records.h"

#include <QList>
#include <QSqlError>
#include <QSqlRecord>

namespace kalvora::data {

namespace {

class CursorRecords final : public Records {
public:
    // Stepping once here puts the cursor on the first record, or past the end when there is none,
    // so atEnd() and value() work without a prior first().
    CursorRecords(QSqlQuery query, qint64 count) : m_query(std::move(query)), m_count(count) { m_query.next(); }

    bool first(QString* error) override
    {
        // While still on the first record there is nothing to rerun, which spares a second run of
        // the statement right after construction.
        if (!m_moved)
            return true;
        m_moved = false;
        // A forward-only cursor cannot go back, so the statement runs anew. If that fails, the
        // query is left without a valid record and atEnd() reports true.
        if (!m_query.exec(m_query.lastQuery())) {
            if (error)
                *error = m_query.lastError().text();
            return false;
        }
        m_query.next();
        return true;
    }
    void next() override
    {
        m_moved = true;
        m_query.next();
    }
    bool atEnd() const override { return !m_query.isValid(); }
    QVariant value(int column) const override { return m_query.value(column); }
    qint64 count() const override { return m_count; }

private:
    QSqlQuery m_query;
    qint64 m_count;
    bool m_moved = false; // whether the cursor has left the first record
};

class HeldRecords final : public Records {
public:
    explicit HeldRecords(QSqlQuery& query)
    {
        // The column count is taken once from the result so that each row can reserve its size.
        const int columns = query.record().count();
        while (query.next()) {
            QList<QVariant> row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(query.value(i));
            m_rows.append(std::move(row));
        }
    }

    bool first(QString*) override
    {
        m_current = 0;
        return true;
    }
    void next() override { ++m_current; }
    bool atEnd() const override { return m_current >= m_rows.size(); }
    // The index is not checked, so a caller must test atEnd() first.
    QVariant value(int column) const override { return m_rows[m_current][column]; }
    qint64 count() const override { return m_rows.size(); }

private:
    QList<QList<QVariant>> m_rows;
    qsizetype m_current = 0;
};

} // namespace

std::unique_ptr<Records> cursorRecords(QSqlQuery query, qint64 count)
{
    return std::make_unique<CursorRecords>(std::move(query), count);
}

std::unique_ptr<Records> heldRecords(QSqlQuery& query)
{
    return std::make_unique<HeldRecords>(query);
}

} // namespace kalvora::data
