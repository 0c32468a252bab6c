#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <array>

namespace kalvora::app::wizard {

// The rows of a query for a grid, read a page at a time ("LIMIT n OFFSET m" over the query) and
// holding no more than two pages: scrolling a million rows to the end keeps the rows on screen
// and one block, never the whole table.
class PagedRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int PageRows = 256;

    // Shows the query's `rows` rows with these fields, read on the named connection.
    void setSource(const QString& connectionName, const QString& query, qint64 rows, const QStringList& fields);
    void clearSource();
    const QStringList& fields() const { return m_fields; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Page {
        qint64 number = -1;
        QList<QVariantList> rows;
    };
    const Page& page(qint64 number) const;

    QString m_connection;
    QString m_query;
    qint64 m_rows = 0;
    QStringList m_fields;
    mutable std::array<Page, 2> m_pages;
    mutable int m_oldest = 0;
};

// The query's page: SELECT * FROM (query) AS sayfa LIMIT rows OFFSET first, the query on lines
// of its own so that a comment at its end cannot swallow the closing parenthesis.
QString pageQuery(const QString& query, qint64 first, int rows);

} // namespace kalvora::app::wizard
