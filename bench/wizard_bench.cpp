// The connection wizard's "Datalar" grid over a table of 1,000,000 rows in SQLite and in
// PostgreSQL: the time until the first page of rows is there, and the time and growth of the
// process (counter rss_growth_mb) when the grid is dragged to its last row.
// PostgreSQL runs on a throw-away server started with tests/frontend/postgres-server.sh.

#include "designer/data/wizard/WizardConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

using kalvora::app::wizard::WizardConnection;

namespace {

// The recursive CTE and generate_series both count from 1 up to this value, so both databases hold
// the same rows.
constexpr int Rows = 1'000'000;
// Stands for one screen of the grid; both benchmarks read column 1 of this many rows.
constexpr int VisibleRows = 40;

// The second field of statm is the number of resident pages. It is scaled by the page size to MiB,
// so 25,600 pages of 4,096 bytes give 100. The result is 0 when the file is missing or shorter
// than two fields.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The && skips the insert when the create fails; the result is false if either statement fails.
bool fill(QSqlDatabase& db, const QString& create, const QString& insert)
{
    QSqlQuery q(db);
    return q.exec(create) && q.exec(insert);
}

// Owns the temporary directory that holds the SQLite file and the PostgreSQL folder. The
// destructor body stops the server before the directory member is deleted.
struct Sources {
    QTemporaryDir dir;
    QString sqlite;
    QString postgres; // empty when no server could be started
    QString pgFolder;

    // The QSqlDatabase copy lives in an inner block so that it is gone before removeDatabase,
    // which Qt needs before it can drop a connection. The name "fill" is freed here and reused by
    // startPostgres.
    Sources()
    {
        sqlite = QStringLiteral("Provider=SQLite;Data Source=%1").arg(dir.filePath(QStringLiteral("buyuk.sqlite")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(dir.filePath(QStringLiteral("buyuk.sqlite")));
            db.open();
            // For i = 250 the row is ('K250', 'Ürün 250', 2.5).
            fill(db, QStringLiteral("CREATE TABLE URUNLER (KOD TEXT, AD TEXT, FIYAT REAL)"),
                 QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                "INSERT INTO URUNLER SELECT 'K' || i, 'Ürün ' || i, i / 100.0 FROM n")
                     .arg(Rows));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        startPostgres();
    }
    // The server is stopped only when the postgres string was set.
    ~Sources()
    {
        if (!postgres.isEmpty())
            QProcess::execute(QStringLiteral("bash"),
                              {QStringLiteral(KALVORA_SOURCE_DIR "/tests/frontend/postgres-server.sh"),
                               QStringLiteral("stop"), pgFolder});
    }

    void startPostgres()
    {
        pgFolder = dir.filePath(QStringLiteral("pg"));
        // Lets other users pass through the temporary directory to reach the pg folder inside it.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
        // The port lies in 40011..60010, so a pid of 123456 gives 40000 + 3456 + 11 = 43467. Runs
        // with different pids therefore mostly get different ports.
        const QString port = QString::number(40000 + QCoreApplication::applicationPid() % 20000 + 11);
        // A nonzero exit from the script leaves postgres empty, and the PostgreSQL benchmarks then
        // skip.
        if (QProcess::execute(QStringLiteral("bash"),
                              {QStringLiteral(KALVORA_SOURCE_DIR "/tests/frontend/postgres-server.sh"),
                               QStringLiteral("start"), pgFolder, port})
            != 0)
            return;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("fill"));
            // libpq treats a host that begins with a slash as the directory of a Unix-domain
            // socket.
            db.setHostName(pgFolder);
            db.setPort(port.toInt());
            db.setDatabaseName(QStringLiteral("postgres"));
            db.setUserName(QStringLiteral("kalvora"));
            // The identifiers are quoted because PostgreSQL folds unquoted names to lower case,
            // and the wizard opens URUNLER. The postgres string is set only when both open and
            // fill succeed.
            if (db.open()
                && fill(db, QStringLiteral("CREATE TABLE \"URUNLER\" (\"KOD\" TEXT, \"AD\" TEXT, \"FIYAT\" REAL)"),
                        QStringLiteral("INSERT INTO \"URUNLER\" SELECT 'K' || i, 'Ürün ' || i, i / 100.0 "
                                       "FROM generate_series(1, %1) AS i")
                            .arg(Rows)))
                postgres =
                    QStringLiteral("Provider=PostgreSQL;Data Source=%1;Port=%2;Database=postgres;User ID=kalvora")
                        .arg(pgFolder, port);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    }
};

// The first call, from the first registration in main, fills both databases once. The object is
// destroyed at exit, which stops the server.
Sources& sources()
{
    static Sources s;
    return s;
}

// Connects and opens the table; false (the benchmark skipped) when it cannot.
bool openLarge(benchmark::State& state, const QString& conString, WizardConnection& connection)
{
    // This is the message when conString is empty, since neither call runs then.
    QString error = QStringLiteral("no source");
    if (!conString.isEmpty() && connection.connect(conString, &error)
        && connection.openTable(QStringLiteral("URUNLER"), &error))
        return true;
    // Google Benchmark expects the function to return after SkipWithError, so both callers return
    // at once.
    state.SkipWithError(error.toUtf8().constData());
    return false;
}

// Connecting, opening the table and reading the cells of the first page.
void firstPage(benchmark::State& state, const QString& conString)
{
    // A fresh WizardConnection in each iteration puts connect and openTable inside the measured
    // time.
    for (auto _ : state) {
        WizardConnection connection;
        if (!openLarge(state, conString, connection))
            return;
        for (int r = 0; r < VisibleRows; ++r)
            benchmark::DoNotOptimize(connection.model().index(r, 1).data());
    }
}

// The scroll bar dragged to the end: the last screen of rows read.
void scrollToEnd(benchmark::State& state, const QString& conString)
{
    for (auto _ : state) {
        WizardConnection connection;
        if (!openLarge(state, conString, connection))
            return;
        // Taken after opening, so the growth covers only reading the last screen.
        const double before = residentMb();
        const auto& model = connection.model();
        // With 1,000,000 rows this reads rows 999,960 to 999,999.
        for (int row = model.rowCount() - VisibleRows; row < model.rowCount(); ++row)
            benchmark::DoNotOptimize(model.index(row, 1).data());
        state.counters["rows"] = model.rowCount();
        state.counters["rss_growth_mb"] = residentMb() - before;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // QSqlDatabase needs a QCoreApplication to load its driver plugins.
    QCoreApplication app(argc, argv);
    // Calling sources() here fills the data before Initialize parses the arguments, so even a
    // filtered run pays for the fill.
    benchmark::RegisterBenchmark("FirstPage/SQLite", firstPage, sources().sqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FirstPage/PostgreSQL", firstPage, sources().postgres)->Unit(benchmark::kMillisecond);
    // A single iteration measures one drag to the end, and the growth counter then describes that
    // drag alone.
    benchmark::RegisterBenchmark("ScrollToEnd/SQLite", scrollToEnd, sources().sqlite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("ScrollToEnd/PostgreSQL", scrollToEnd, sources().postgres)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
