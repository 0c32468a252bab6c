#include "data/DataSet.h"
#include "data/SourceConnection.h"
#include "data/support/DbaseFile.h"
#include "data/support/PostgresServer.h"
#include "data/support/SampleData.h"

#include <QSqlError>
#include <QTemporaryDir>

#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// Forty products stored out of name order; every third has TEKRAR 0.
std::vector<test::SampleRow> storedRows()
{
    std::vector<test::SampleRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({QStringLiteral("K%1").arg(i, 2, 10, QChar(u'0')),
                        QStringLiteral("Ürün %1").arg(i * 17 % 40, 2, 10, QChar(u'0')), i % 3, i * 0.5});
    return rows;
}

// The codes the walk must give under the filter "TEKRAR >= 1" ordered by AD: worked out here
// from the stored rows, not by the database.
QStringList filteredCodesByName()
{
    std::vector<test::SampleRow> rows = storedRows();
    std::erase_if(rows, [](const test::SampleRow& r) { return r.repeat < 1; });
    // The fourteen rows with TEKRAR 0 go, leaving 26; zero-padding makes string order equal
    // numeric order. Name 01 belongs to i = 33, which is removed, and name 02 belongs to i = 26,
    // so K26 comes first.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    QStringList codes;
    for (const test::SampleRow& r : rows)
        codes.append(r.code);
    return codes;
}

// The codes from the current record to the end, or the first `limit` of them.
QStringList walk(DataSet& set, qsizetype limit = -1)
{
    QStringList codes;
    // A limit of -1 never equals a size, so the walk runs to eof; otherwise it stops once limit
    // codes are taken, without moving past the last one read.
    for (; !set.eof() && codes.size() != limit; set.next()) {
        // recordNo is checked as a one-based position counted from the walk's start, so each call
        // must begin on the first record.
        EXPECT_EQ(set.recordNo(), codes.size() + 1);
        codes.append(set.value(u"KOD").toString());
    }
    return codes;
}

struct WalkSource {
    const char* name;
    // Builds the source's connection string from the fixture's temporary directory.
    QString (*conString)(const QTemporaryDir& dir);
    // The name used after FROM: a table for database sources, the file name for CSV.
    const char* table;
};

void PrintTo(const WalkSource& source, std::ostream* os)
{
    *os << source.name;
}

class RecordWalk : public ::testing::TestWithParam<WalkSource> {
protected:
    void SetUp() override
    {
        // The same rows go into every form so all four sources share one expected walk; the DSN
        // file points at the SQLite file under the name odbcDsn uses.
        const std::vector<test::SampleRow> rows = storedRows();
        test::writeSqlite(dir.filePath(QStringLiteral("urunler.sqlite")), rows);
        test::writeCsv(dir.filePath(QStringLiteral("urunler.csv")), rows);
        QDir(dir.path()).mkdir(QStringLiteral("dbase"));
        test::writeDbase(dir.filePath(QStringLiteral("dbase/URUNLER.dbf")), rows);
        test::writeOdbcDsn(dir.filePath(QStringLiteral("odbc.ini")), QStringLiteral("KalvoraWalk"),
                           dir.filePath(QStringLiteral("urunler.sqlite")));
    }

    // Opened on the source with the filter TEKRAR >= 1 and the order by AD.
    void open(DataSet& set) const
    {
        set.connectionString = GetParam().conString(dir);
        set.commandText = QStringLiteral("SELECT * FROM [%1]").arg(QString::fromUtf8(GetParam().table));
        // The filter and index field are set as properties beside a plain SELECT, so each source
        // must honour them the same way.
        set.filter = QStringLiteral("([TEKRAR] >= 1)");
        set.filtered = true;
        set.indexFieldNames = QStringLiteral("AD");
        QString error;
        ASSERT_TRUE(set.open(&error)) << error.toStdString();
    }

    // Holds every source file of one test and is removed with the fixture.
    QTemporaryDir dir;
};

TEST_P(RecordWalk, EveryRecordOnceInOrderWithFilterAndSort)
{
    DataSet set;
    open(set);
    const QStringList expected = filteredCodesByName();
    // The count must be known before walking: 26 records.
    EXPECT_EQ(set.recordCount(), expected.size());
    EXPECT_EQ(walk(set), expected);
    EXPECT_TRUE(set.eof());
    // Past the end, reading a field gives an invalid QVariant.
    EXPECT_FALSE(set.value(u"KOD").isValid()) << "no record past the end";
}

TEST_P(RecordWalk, FirstStartsTheWalkAgain)
{
    DataSet set;
    open(set);
    const QStringList expected = filteredCodesByName();
    // The walk stops after five records, so first() must restart with part of the data still
    // unread.
    EXPECT_EQ(walk(set, 5), expected.mid(0, 5));
    ASSERT_TRUE(set.first());
    EXPECT_EQ(walk(set), expected) << "after part of the walk";
    ASSERT_TRUE(set.first());
    EXPECT_EQ(walk(set), expected) << "after the whole walk";
    EXPECT_EQ(set.recordCount(), expected.size());
}

QString sqliteFile(const QTemporaryDir& dir)
{
    return QStringLiteral("Provider=SQLite;Data Source=%1").arg(dir.filePath(QStringLiteral("urunler.sqlite")));
}

QString odbcDsn(const QTemporaryDir&)
{
    return QStringLiteral("Provider=MSDASQL.1;Data Source=KalvoraWalk");
}

QString csvFile(const QTemporaryDir& dir)
{
    return QStringLiteral("Provider=Text;Data Source=%1;Separator=\";\";Decimal=\",\";Header=Yes")
        .arg(dir.filePath(QStringLiteral("urunler.csv")));
}

QString dbaseFolder(const QTemporaryDir& dir)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=dBASE IV")
        .arg(dir.filePath(QStringLiteral("dbase")));
}

INSTANTIATE_TEST_SUITE_P(Sources, RecordWalk,
                         testing::Values(WalkSource{"sqlite_file", sqliteFile, "URUNLER"},
                                         WalkSource{"odbc_dsn", odbcDsn, "URUNLER"},
                                         WalkSource{"csv_file", csvFile, "urunler.csv"},
                                         WalkSource{"dbase_folder", dbaseFolder, "URUNLER"}),
                         [](const testing::TestParamInfo<WalkSource>& info) { return info.param.name; });

// PostgreSQL hands a forward-only statement over row by row; starting again part way through
// leaves the rest of the running statement behind.
TEST(RecordWalkPostgres, CountsWalksAndStartsAgain)
{
    test::PostgresServer server;
    // The test is skipped, not failed, where no server can be started.
    if (!server.started())
        GTEST_SKIP() << "no PostgreSQL server could be started";
    QString error;
    // Rows are inserted over a separately named connection; the braces end the query before
    // closeSource runs, so no live query remains on that connection.
    ASSERT_TRUE(openSource(server.connectionString(), QStringLiteral("pg-writer"), &error)) << error.toStdString();
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("pg-writer")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE urunler (kod TEXT, ad TEXT, tekrar INTEGER, fiyat REAL)")));
        q.prepare(QStringLiteral("INSERT INTO urunler VALUES (?, ?, ?, ?)"));
        for (const test::SampleRow& r : storedRows()) {
            q.addBindValue(r.code);
            q.addBindValue(r.name);
            q.addBindValue(r.repeat);
            q.addBindValue(r.price);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
    closeSource(QStringLiteral("pg-writer"));
    DataSet set;
    set.connectionString = server.connectionString();
    // Filter and order are written into the SQL here, using the lower-case columns created above;
    // the expected codes are still those computed in C++.
    set.commandText = QStringLiteral("SELECT * FROM urunler WHERE tekrar >= 1 ORDER BY ad");
    ASSERT_TRUE(set.open(&error)) << error.toStdString();
    const QStringList expected = filteredCodesByName();
    EXPECT_EQ(set.recordCount(), expected.size());
    EXPECT_EQ(walk(set, 5), expected.mid(0, 5));
    // After five rows, first() must start again even though the forward-only statement still has
    // rows left.
    ASSERT_TRUE(set.first(&error)) << error.toStdString();
    EXPECT_EQ(walk(set), expected);
}

// A statement that no count query can wrap is read whole and walks as any other.
TEST(RecordWalkUncounted, PragmaIsWalkedAndCounted)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("urunler.sqlite"));
    test::writeSqlite(file);
    DataSet set;
    set.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1").arg(file);
    set.commandText = QStringLiteral("PRAGMA table_info([URUNLER]);");
    QString error;
    ASSERT_TRUE(set.open(&error)) << error.toStdString();
    EXPECT_EQ(set.recordCount(), 4);
    const QStringList columns{"KOD", "AD", "TEKRAR", "FIYAT"};
    // Two passes show that first() restarts after the rows were read to the end.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(set.first());
        QStringList names;
        for (; !set.eof(); set.next())
            names.append(set.value(u"name").toString());
        EXPECT_EQ(names, columns) << "pass " << pass;
    }
}

} // namespace
} // namespace kalvora::data
