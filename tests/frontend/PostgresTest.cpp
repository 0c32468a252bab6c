/*
 * Runs the stock list, stock card and print-list windows and the StockStore against a PostgreSQL
 * server reached through ODBC. The fixture starts one server for the suite. For each test it opens
 * the registered data source and empties both tables. Callbacks and recorded prompts replace the
 * dialogs, so the windows run without a user.
 */
#include "FrontendSupport.h"
#include "frontend/Messages.h"
#include "frontend/StockStore.h"
#include "frontend/Tbarkodlistesi.h"
#include "frontend/Tstokduzelt.h"
#include "frontend/Tstoklistesi.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>

namespace kalvora::frontend {
namespace {

const QString PostgresSource = QStringLiteral("KALVORAPGTEST");

// A PostgreSQL server of its own for the suite, reached through the PostgreSQL ODBC driver.
class OnPostgres : public ::testing::Test {
protected:
    // One server serves every test of the suite and is deleted when the suite ends.
    static void SetUpTestSuite() { server = new testing::PostgresServer(PostgresSource); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        // Without a server each test is skipped, not failed.
        if (!server->started())
            GTEST_SKIP() << "no PostgreSQL server could be started";
        QString error;
        // The SQLite path cannot be created. The connection comes from the PostgreSQL data source
        // registered under this name.
        database = Database::open(PostgresSource, QStringLiteral("/proc/none/unused.sqlite"), &error);
        ASSERT_TRUE(database->isOpen()) << error.toStdString();
        store = std::make_unique<StockStore>(database->connection());
        // Print rows are deleted before stock rows, so each test starts with empty tables whatever
        // earlier tests left.
        QSqlQuery(database->connection()).exec(QStringLiteral("DELETE FROM BASKILISTESI"));
        QSqlQuery(database->connection()).exec(QStringLiteral("DELETE FROM STOKLAR"));
    }
    void TearDown() override { store.reset(); }

    static inline testing::PostgresServer* server = nullptr;
    std::unique_ptr<Database> database;
    std::unique_ptr<StockStore> store;
    testing::PromptLog log;
};

TEST_F(OnPostgres, StockCardAndPrintListThroughTheWindows)
{
    Tstoklistesi list(database->connection(), *store, TListeDurumu::dnormal, log.prompts());
    list.openQuery();
    EXPECT_TRUE(list.showsNoData());
    // runCard stands in for the modal card: it types the entry, saves, and returns the card's
    // result.
    list.runCard = [](Tstokduzelt& card) {
        return testing::enterStock(card, {QStringLiteral("8690000000012"), QStringLiteral("K1"),
                                          QStringLiteral("Çelik vida"), QStringLiteral("2.5"), QStringLiteral("4")});
    };
    list.addItem();
    EXPECT_EQ(list.footerText(), QStringLiteral("1"));
    list.runCard = [](Tstokduzelt& card) {
        // Only the last serial changes; the other fields keep what the card loaded.
        card.field(StockField::SonSeri)->setText(QStringLiteral("10"));
        card.save();
        return card.result();
    };
    list.changeItem();
    EXPECT_EQ(list.grid()->model()->index(0, 5).data().toInt(), 10);

    // The launcher's start function reports success without starting anything.
    DesignerLauncher launcher{QStringLiteral("Tesmar"), [](const QString&, const QStringList&) { return true; }};
    Tbarkodlistesi window(database->connection(), *store, launcher, QString(), log.prompts());
    // The picker selects the first row and double-clicks it, as a user choosing a stock item
    // would.
    window.runPicker = [](Tstoklistesi& picker) {
        picker.grid()->setCurrentIndex(picker.grid()->model()->index(0, 1));
        emit picker.grid()->doubleClicked(picker.grid()->currentIndex());
        return picker.result();
    };
    window.pickStock();
    const PrintListFields& f = window.fields();
    // The start serial follows the item's last serial: 10 + 1 = 11.
    EXPECT_EQ(f.seriBaslangic->text(), QStringLiteral("11"));
    f.parti->setText(QStringLiteral("12"));
    // Serials 11 to 13 make the three rows checked below, with row 2 holding serial 13.
    f.seriBitis->setText(QStringLiteral("13"));
    f.tarih->setText(QStringLiteral("240131"));
    window.addRows();
    EXPECT_EQ(window.rowCount(), 3);
    EXPECT_EQ(window.grid()->model()->index(2, 7).data().toString(),
              QStringLiteral("(01)08690000000012(21)13(11)240131(10)12"));
    EXPECT_EQ(window.grid()->model()->index(0, 8).data().toString(),
              QStringLiteral("(01) 08690000000012\r\n(21) 11\r\n(11) 240131\r\n(10) 12"));
    window.pickStock();
    // Picking again shows 14, so adding the rows stored 13 as the item's last serial.
    EXPECT_EQ(f.seriBaslangic->text(), QStringLiteral("14"));
    EXPECT_EQ(log.messages.last(), text::EklemeBilgiBaslik + "|" + text::EklemeBitti);
}

TEST_F(OnPostgres, AFailedAppendWritesNothing)
{
    ASSERT_TRUE(store->insertItem({"1", "A", "Bir", 1, 0}, nullptr));
    auto rows = BuildPrintRows({"1", "A", "Bir", "3", "1", "3", "240131", true});
    // The third row gets a date longer than six characters, which the table rejects after two rows
    // have gone in.
    rows[2].tarih = QStringLiteral("TOO LONG FOR SIX");
    QString error;
    EXPECT_FALSE(store->appendPrintRows(rows, qint16(3), &error));
    QSqlQuery query(database->connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM BASKILISTESI")) && query.next());
    // No rows and a serial still at 0, not 3: the whole append was rolled back.
    EXPECT_EQ(query.value(0).toInt(), 0);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT SERINO FROM STOKLAR")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 0);
}

} // namespace
} // namespace kalvora::frontend
