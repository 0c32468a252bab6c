/*
 * Runs the front end's embedded database and StockStore against a fresh ODBC data source in each
 * test. The tests cover registration and table creation, data that survives reopening, updates by
 * id, and print-list appends that write either every row and the new serial or nothing at all.
 * Each test has its own ScratchDataSource, so no test sees another's rows.
 */
#include "FrontendSupport.h"
#include "frontend/OdbcDataSource.h"
#include "frontend/SqlTexts.h"
#include "frontend/StockStore.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace kalvora::frontend {
namespace {

using testing::ScratchDataSource;

// Gives -1 when the query fails or returns no row, so a missing table fails the comparison instead
// of reading as 0.
int countRows(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

TEST(EmbeddedDatabase, RegistersTheDataSourceAndCreatesTheTables)
{
    ScratchDataSource source;
    // Only opening registers the name, so it must not exist beforehand.
    EXPECT_FALSE(DataSourceExists(source.name));
    QString error;
    auto database = source.open(&error);
    ASSERT_TRUE(database->isOpen()) << error.toStdString();
    EXPECT_TRUE(DataSourceExists(source.name));
    EXPECT_TRUE(QFileInfo::exists(source.file));
    EXPECT_EQ(countRows(database->connection(), QStringLiteral("STOKLAR")), 0);
    EXPECT_EQ(countRows(database->connection(), QStringLiteral("BASKILISTESI")), 0);
}

TEST(EmbeddedDatabase, ReopensTheSameData)
{
    ScratchDataSource source;
    {
        auto database = source.open();
        StockStore store(database->connection());
        QString error;
        ASSERT_TRUE(store.insertItem({"8690000000012", "K1", "Vida", 2.5, 4}, &error)) << error.toStdString();
    }
    auto again = source.open();
    QSqlQuery query(again->connection());
    ASSERT_TRUE(query.exec(sql::StockList));
    ASSERT_TRUE(query.next());
    // Columns 1, 4 and 5 of the stock list hold the barcode, price and last serial inserted above.
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("8690000000012"));
    EXPECT_DOUBLE_EQ(query.value(4).toDouble(), 2.5);
    EXPECT_EQ(query.value(5).toInt(), 4);
}

TEST(StockStore, ChangesAnItemByItsId)
{
    ScratchDataSource source;
    auto database = source.open();
    StockStore store(database->connection());
    ASSERT_TRUE(store.insertItem({"1", "A", "Bir", 1, 0}, nullptr));
    ASSERT_TRUE(store.insertItem({"2", "B", "İki", 2, 0}, nullptr));
    QString error;
    // Item 2 is the second insert. Its new description holds a semicolon and SQL words, which must
    // be stored as plain text and leave the table intact.
    ASSERT_TRUE(store.updateItem(2, {"22", "BB", "İkinci; DROP TABLE STOKLAR", 3.25, 9}, &error))
        << error.toStdString();
    QSqlQuery query(database->connection());
    ASSERT_TRUE(query.exec(sql::StockList));
    QStringList seen;
    while (query.next())
        seen << query.value(1).toString() + "/" + query.value(3).toString() + "/" + query.value(5).toString();
    EXPECT_EQ(seen, QStringList({"1/Bir/0", "22/İkinci; DROP TABLE STOKLAR/9"}));
}

TEST(StockStore, RowsAndSerialInOneTransaction)
{
    ScratchDataSource source;
    auto database = source.open();
    StockStore store(database->connection());
    ASSERT_TRUE(store.insertItem({"8690000000012", "K1", "Vida", 1, 10}, nullptr));
    // Serials 11 to 20 give the ten rows counted below. The serial passed, 20, must reach STOKLAR
    // in the same call.
    const auto rows = BuildPrintRows({"8690000000012", "K1", "Vida", "7", "11", "20", "240131", true});
    QString error;
    ASSERT_TRUE(store.appendPrintRows(rows, qint16(20), &error)) << error.toStdString();
    EXPECT_EQ(countRows(database->connection(), QStringLiteral("BASKILISTESI")), 10);
    QSqlQuery serial(database->connection());
    ASSERT_TRUE(serial.exec(QStringLiteral("SELECT SERINO FROM STOKLAR")) && serial.next());
    EXPECT_EQ(serial.value(0).toInt(), 20);
    // Releases the query's result before the next statements run on the connection.
    serial.finish();

    // A failing row undoes the rows before it and the serial.
    ASSERT_TRUE(QSqlQuery(database->connection())
                    .exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BASKILISTESI WHEN NEW.SERI = 23 "
                                         "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    // Serials 21 to 25: the trigger rejects the third row, 23, after rows 21 and 22 have gone in.
    const auto more = BuildPrintRows({"8690000000012", "K1", "Vida", "7", "21", "25", "240131", true});
    EXPECT_FALSE(store.appendPrintRows(more, qint16(25), &error));
    // Still 10 rows and a serial of 20, not 25: the whole append was undone.
    EXPECT_EQ(countRows(database->connection(), QStringLiteral("BASKILISTESI")), 10);
    ASSERT_TRUE(serial.exec(QStringLiteral("SELECT SERINO FROM STOKLAR")) && serial.next());
    EXPECT_EQ(serial.value(0).toInt(), 20);
    serial.finish();

    ASSERT_TRUE(store.deletePrintList(&error));
    EXPECT_EQ(countRows(database->connection(), QStringLiteral("BASKILISTESI")), 0);
}

TEST(DatabaseFailure, AnUnusableDatabaseLeavesTheConnectionClosed)
{
    ScratchDataSource source;
    // The embedded database cannot be created there.
    QString error;
    {
        // A path under /proc cannot be created, so opening fails and fills the error.
        auto database = Database::open(source.name, QStringLiteral("/proc/none/x.sqlite"), &error);
        EXPECT_FALSE(database->isOpen());
    }
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace kalvora::frontend
