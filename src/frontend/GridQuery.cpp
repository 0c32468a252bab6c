/*
 * Runs one prepared statement into a query model, fetches every row, names the columns by position
 * and sizes the grid to them.
 */
#include "frontend/GridQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

namespace kalvora::frontend {

QString LoadGrid(QSqlDatabase db, const QString& statement, QSqlQueryModel& model, QTableView& grid,
                 std::span<const char* const> headers)
{
    QSqlQuery query(db);
    query.setForwardOnly(false);
    if (query.prepare(statement))
        query.exec();
    const QString error = query.lastError().isValid() ? query.lastError().text() : QString();
    model.setQuery(std::move(query));
    // Fetching every batch lets rowCount report the full result, not only the rows fetched first.
    while (model.canFetchMore())
        model.fetchMore();
    for (int c = 0; c < model.columnCount() && c < int(headers.size()); ++c)
        model.setHeaderData(c, Qt::Horizontal, QString::fromLatin1(headers[c]));
    grid.resizeColumnsToContents();
    return error;
}

} // namespace kalvora::frontend
