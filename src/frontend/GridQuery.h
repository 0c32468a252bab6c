#pragma once

// Fills a read-only grid from one prepared statement: every row fetched, the columns named.

#include <QSqlDatabase>
#include <QString>

#include <span>

class QSqlQueryModel;
class QTableView;

namespace kalvora::frontend {

// Runs `statement` on `db` into `model`, fetches every row, names the columns with `headers` and
// fits the grid's columns to their content. Gives the driver's message when the query failed,
// else an empty text.
QString LoadGrid(QSqlDatabase db, const QString& statement, QSqlQueryModel& model, QTableView& grid,
                 std::span<const char* const> headers);

} // namespace kalvora::frontend
