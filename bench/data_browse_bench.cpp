// The browse grid of "Veritabanı" over a large table: the time until the grid shows its first
// page, then the grid scrolled to the end in jumps, with the rows the model holds and the
// process's memory. Run by bench/data-browse.sh; prints one line of figures.
// Usage: data_browse_bench CONNECTION_STRING TABLE ROWS
//   the table (NO, KOD, AD, FIYAT) is made with ROWS rows when the source does not have it.

#include "data/SourceConnection.h"
#include "data/SourceKind.h"
#include "data/SqlDialect.h"
#include "designer/data/PagedRows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>

#include <cstdio>

using namespace kalvora;

namespace {

long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Makes the table when the source lacks it: one statement on the server's side.
void ensureTable(const QString& connection, const QString& table, qint64 rows, data::SourceKind kind)
{
    const QSqlDatabase db = QSqlDatabase::database(connection, false);
    if (db.tables().contains(table))
        return;
    QSqlQuery q(db);
    const QString fill =
        kind == data::SourceKind::PostgreSql
            ? QStringLiteral(
                "INSERT INTO [%1] SELECT x, 'K' || x, 'Ürün adı ' || x, x * 0.25 FROM generate_series(1, %2) AS x")
            : QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %2) "
                             "INSERT INTO [%1] SELECT x, 'K' || x, 'Ürün adı ' || x, x * 0.25 FROM n");
    q.exec(data::statementFor(
        QStringLiteral("CREATE TABLE [%1] (NO INTEGER, KOD TEXT, AD TEXT, FIYAT REAL)").arg(table), kind));
    q.exec(data::statementFor(fill.arg(table).arg(rows), kind));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString conString = QString::fromLocal8Bit(argv[1]);
    const QString table = QString::fromLocal8Bit(argv[2]);
    const qint64 rows = QByteArray(argv[3]).toLongLong();
    const data::SourceKind kind = data::sourceKindOf(script::ConnectionString::parse(conString));
    QString error;
    {
        // A writable connection of its own makes the table (openSource opens SQLite read only).
        QSqlDatabase maker = QSqlDatabase::addDatabase(
            kind == data::SourceKind::PostgreSql ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), "maker");
        if (kind == data::SourceKind::Sqlite) {
            maker.setDatabaseName(script::ConnectionString::parse(conString).value(u"Data Source"));
            maker.open();
            ensureTable("maker", table, rows, kind);
            maker.close();
        }
    }
    QSqlDatabase::removeDatabase("maker");
    const long rssBefore = rssKb();

    QElapsedTimer clock;
    if (!data::openSource(conString, QStringLiteral("browse"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (kind == data::SourceKind::PostgreSql)
        ensureTable(QStringLiteral("browse"), table, rows, kind);
    {
        // The dialog is open and the grid shown, empty, when the user turns to "Gözat".
        app::PagedRows model(QStringLiteral("browse"));
        QTableView grid;
        grid.resize(800, 600);
        grid.setModel(&model);
        grid.show();
        grid.grab();
        clock.start();
        if (!model.setStatement(data::statementFor(QStringLiteral("SELECT * FROM [%1]").arg(table), kind),
                                kind != data::SourceKind::Odbc, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        grid.grab(); // painted: the first page has been read
        const double firstPageMs = double(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        model.recordCount(); // the count the grid runs once its first page is painted
        const double countMs = double(clock.nsecsElapsed()) / 1e6;

        qint64 heldMax = 0;
        long rssMax = 0;
        clock.restart();
        QScrollBar* bar = grid.verticalScrollBar();
        constexpr int Jumps = 200;
        for (int jump = 1; jump <= Jumps; ++jump) {
            bar->setValue(int(qint64(bar->maximum()) * jump / Jumps));
            grid.grab();
            heldMax = std::max(heldMax, model.heldRows());
            rssMax = std::max(rssMax, rssKb());
        }
        const double scrollMs = double(clock.nsecsElapsed()) / 1e6;
        const QModelIndex last = grid.indexAt(grid.viewport()->rect().bottomLeft() - QPoint(0, 2));
        std::printf("source=%s rows=%lld count_ms=%.1f first_page_ms=%.1f scroll_%d_jumps_ms=%.1f ms_per_jump=%.1f "
                    "visible_rows=%d held_rows_max=%lld rss_before_kb=%ld rss_max_kb=%ld last_row_shown=%d\n",
                    kind == data::SourceKind::PostgreSql ? "postgresql" : "sqlite", model.recordCount(), countMs,
                    firstPageMs, Jumps, scrollMs, scrollMs / Jumps, grid.viewport()->height() / grid.rowHeight(0),
                    heldMax, rssBefore, rssMax, last.row() + 1);
    }
    data::closeSource(QStringLiteral("browse"));
    return 0;
}
