/*
 * Checks PagedRows against a 3000-row SQLite table in two modes: once reading pages by LIMIT and
 * OFFSET, and once through a forward cursor, as each ReadCase says. Every test writes the table
 * into a temporary folder, opens it as a named source, builds the model inside an inner scope, and
 * closes the source only after the model is gone. One test reads rows out of order and backwards
 * after the deferred count arrives, and checks how many rows stay held. The other fetches block by
 * block until a short block ends the rows.
 */
#include "designer/data/PagedRows.h"

#include "data/SourceConnection.h"
#include "../mainwindow/ShellTestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

constexpr int Rows = 3000;

// Table SAYILAR (NO, AD) with NO = 1 .. Rows and AD = "ad" NO.
QString writeNumbers(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("sayilar.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("numbers-writer"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE SAYILAR (NO INTEGER, AD TEXT)"));
        q.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) "
                              "INSERT INTO SAYILAR SELECT x, 'ad' || x FROM n")
                   .arg(Rows));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("numbers-writer"));
    return path;
}

// name becomes the suffix of each test's name; paged is handed to setStatement as its paging
// choice.
struct ReadCase {
    const char* name;
    bool paged;
};

class PagedRowsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PagedRowsRead, ReadsAnyRowHoldingFewBlocks)
{
    QTemporaryDir dir;
    const QString file = writeNumbers(dir);
    const QString connection = QStringLiteral("paged-rows-test");
    QString error;
    ASSERT_TRUE(data::openSource(QStringLiteral("Provider=SQLite;Data Source=") + file, connection, &error))
        << error.toStdString();
    {
        PagedRows rows(connection);
        ASSERT_TRUE(
            rows.setStatement(QStringLiteral("SELECT * FROM [SAYILAR] ORDER BY [NO] DESC;"), GetParam().paged, &error))
            << error.toStdString();
        EXPECT_EQ(rows.fieldNames(), (QStringList{"NO", "AD"}));
        EXPECT_EQ(rows.knownCount(), -1) << "counted after the first page";
        EXPECT_EQ(rows.rowCount(), PagedRows::BlockRows) << "the first block is read with the statement";
        EXPECT_TRUE(rows.canFetchMore({}));
        testing::ensureApplication(); // the count waits for the event loop
        const QSignalSpy counted(&rows, &PagedRows::counted);
        // With ORDER BY [NO] DESC, row 0 holds NO = 3000. The count is still unknown at this point
        // and only arrives once processEvents lets the event loop run.
        EXPECT_EQ(rows.data(rows.index(0, 0), Qt::DisplayRole).toString(), QString::number(Rows));
        QCoreApplication::processEvents(); // the grid has painted: the count runs
        ASSERT_EQ(counted.count(), 1);
        EXPECT_EQ(counted.at(0).at(0).toLongLong(), Rows);
        EXPECT_EQ(rows.knownCount(), Rows);
        EXPECT_EQ(rows.rowCount(), Rows);
        EXPECT_FALSE(rows.canFetchMore({}));
        EXPECT_EQ(rows.recordCount(), Rows);
        EXPECT_EQ(rows.value(0, 0).toInt(), Rows);
        EXPECT_EQ(rows.data(rows.index(Rows - 1, 1), Qt::DisplayRole).toString(), QStringLiteral("ad1"));
        // Rows 0, 97, 194 … 2910 lie in many blocks, so reading them forces blocks to be dropped
        // and read again. Row r holds NO = 3000 - r; for example, row 97 holds 2903.
        for (int row = 0; row < Rows; row += 97)
            EXPECT_EQ(rows.value(row, 0).toInt(), Rows - row) << "row " << row;
        // Row 700 holds "ad2300". It lies behind the rows just read, so its block has to be read
        // again.
        EXPECT_EQ(rows.value(700, 1).toString(), QStringLiteral("ad%1").arg(Rows - 700)) << "going back";
        EXPECT_LE(rows.heldRows(), qint64(PagedRows::HeldBlocks) * PagedRows::BlockRows);
        // Row index Rows is one past the last row, so no value comes back.
        EXPECT_FALSE(rows.value(Rows, 0).isValid());

        // A statement on a missing table fails. The error names the table, and the model is left
        // empty rather than on its previous result.
        EXPECT_FALSE(rows.setStatement(QStringLiteral("SELECT * FROM [YOK]"), GetParam().paged, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("YOK"))) << error.toStdString();
        EXPECT_EQ(rows.rowCount(), 0);
        EXPECT_EQ(rows.columnCount(), 0);
    }
    // closeSource runs after the model's scope has ended, so no model still uses the connection.
    data::closeSource(connection);
}

// Until the count answers, the grid has the rows fetched so far and fetches more block by block;
// a short block ends the rows without a count.
TEST_P(PagedRowsRead, FetchesToTheEndBeforeTheCount)
{
    QTemporaryDir dir;
    const QString file = writeNumbers(dir);
    const QString connection = QStringLiteral("paged-rows-fetch-test");
    QString error;
    ASSERT_TRUE(data::openSource(QStringLiteral("Provider=SQLite;Data Source=") + file, connection, &error))
        << error.toStdString();
    {
        PagedRows rows(connection);
        ASSERT_TRUE(rows.setStatement(QStringLiteral("SELECT * FROM [SAYILAR]"), GetParam().paged, &error))
            << error.toStdString();
        const QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        int fetches = 0;
        // The cap of Rows fetches ends the loop even if canFetchMore never turns false. Each fetch
        // is checked at once: without ORDER BY the rows come in insert order, so the last row's NO
        // equals the row count.
        while (rows.canFetchMore({}) && fetches < Rows) {
            rows.fetchMore({});
            ++fetches;
            ASSERT_EQ(rows.value(rows.rowCount() - 1, 0).toInt(), rows.rowCount()) << "fetch " << fetches;
        }
        // The statement reads the first block itself, and the last fetch brings the remainder as a
        // short block. If BlockRows were 256, eleven fetches would follow the first 256 rows, the
        // eleventh bringing 184, and 3000 / 256 is 11.
        EXPECT_EQ(fetches, Rows / PagedRows::BlockRows);
        EXPECT_EQ(rows.rowCount(), Rows);
        EXPECT_EQ(rows.knownCount(), Rows) << "the short last block gave the count";
        // The test expects one rowsInserted for every fetch made.
        EXPECT_EQ(inserted.count(), fetches);
        EXPECT_LE(rows.heldRows(), qint64(PagedRows::HeldBlocks) * PagedRows::BlockRows);
    }
    data::closeSource(connection);
}

// The lambda names each instance after ReadCase::name, so the runs appear as .../LimitAndOffset
// (paged) and .../ForwardCursor.
INSTANTIATE_TEST_SUITE_P(Reading, PagedRowsRead,
                         ::testing::Values(ReadCase{"LimitAndOffset", true}, ReadCase{"ForwardCursor", false}),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::app
