// What the wizard does when a source cannot be opened (the driver's message in a Turkish box,
// nothing written into the design), the checks of its pages, and where a password goes.

#include "WizardFlow.h"

#include "ConfigHome.h"
#include "data/Credentials.h"
#include "data/support/NoSecretService.h"
#include "data/support/PostgresServer.h"
#include "designer/data/wizard/FilePages.h"
#include "designer/data/wizard/FolderPages.h"
#include "designer/data/wizard/ServerPages.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using wizard::Tyeni_database;

namespace {

// The wizard's message constants are char16_t strings; this turns one into a QString for
// comparing.
QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Picks a source kind by its caption and moves on to that kind's page.
void choose(Tyeni_database& w, const char* caption)
{
    w.choose(QString::fromUtf8(caption));
    click(w.nextButton());
}

// The source the sample design had before the wizard ran.
const QString SampleSource = QStringLiteral("Provider=SQLite;Data Source=ornek-veri.sqlite;");

// The password box is cleared before typing because keyClicks appends to what a box already holds.
// Each server test here expects its connection message after the "Getir" click.
void fillPostgres(Tyeni_database& w, const QString& host, int port, const QString& password)
{
    choose(w, "PostgreSQL");
    auto* page = w.page<wizard::PostgresPage>(QStringLiteral("PostgreSQL"));
    QTest::keyClicks(page->serverBox(), host);
    page->portBox()->setValue(port);
    QTest::keyClicks(page->databaseBox(), QStringLiteral("postgres"));
    QTest::keyClicks(page->userBox(), QStringLiteral("kalvora"));
    page->passwordBox()->clear();
    QTest::keyClicks(page->passwordBox(), password);
    click(buttonOf(page, QStringLiteral("Getir")));
}

// A privileged port where no database server listens.
constexpr int ClosedPort = 1;

// Two boxes come in order. The first is the driver's failure for the missing file. The second is
// NoDataMessage, when Next is pressed with no tables, after which the wizard is back on its
// Default page. ConString and TableName keep the sample design's values.
TEST(WizardFailures, MissingFileShowsTheDriverMessageAndStoresNothing)
{
    DesignerSession session;
    const QString missing = session.shell.dir.filePath(QStringLiteral("yok.sqlite"));
    bool backOnDefault = false;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "SQLite");
        auto* page = w.page<wizard::FilePage>(QStringLiteral("Sqlite"));
        QTest::keyClicks(page->fileBox(), missing);
        click(buttonOf(page, QStringLiteral("Al")));
        click(w.nextButton()); // to "Datalar" without data
        backOnDefault = w.currentPage()->objectName() == u"Default";
    });
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.messages,
              QStringList({text(wizard::ConnectFailedMessage) + missing + QStringLiteral(": dosya bulunamadı"),
                           text(wizard::NoDataMessage)}));
    EXPECT_TRUE(backOnDefault);
    EXPECT_EQ(session.paper().ConString, SampleSource);
    EXPECT_EQ(session.paper().TableName, QStringLiteral("URUNLER"));
}

TEST(WizardFailures, UnreachableServerShowsTheDriverMessageAndStoresNothing)
{
    DesignerSession session;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        // Nothing listens on port 1, so the connection fails and the single box names the host.
        fillPostgres(w, QStringLiteral("127.0.0.1"), ClosedPort, {});
    });
    EXPECT_FALSE(run.finished);
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages[0].startsWith(text(wizard::ConnectFailedMessage)));
    EXPECT_TRUE(run.messages[0].contains(QStringLiteral("127.0.0.1"))) << run.messages[0].toStdString();
    EXPECT_EQ(session.paper().ConString, SampleSource);
}

TEST(WizardFailures, UnreachableSqlServerShowsTheDriverMessageAndStoresNothing)
{
    DesignerSession session;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "Microsoft SQL Server");
        auto* page = w.page<wizard::SqlServerPage>(QStringLiteral("SqlServer"));
        // The port box starts at 1433, before the test sets the closed port.
        EXPECT_EQ(page->portBox()->value(), 1433);
        QTest::keyClicks(page->serverBox(), QStringLiteral("127.0.0.1"));
        page->portBox()->setValue(ClosedPort);
        QTest::keyClicks(page->databaseBox(), QStringLiteral("stok"));
        click(buttonOf(page, QStringLiteral("Getir")));
    });
    EXPECT_FALSE(run.finished);
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages[0].startsWith(text(wizard::ConnectFailedMessage)));
    // The message carries the driver's own text, which names FreeTDS.
    EXPECT_TRUE(run.messages[0].contains(QStringLiteral("FreeTDS"))) << run.messages[0].toStdString();
    EXPECT_EQ(session.paper().ConString, SampleSource);
}

TEST(WizardFailures, WrongPasswordFailsTheRightOneGoesToTheCredentialStoreNotTheDesign)
{
    const test::ConfigHome config;
    DesignerSession session;
    const kalvora::testing::NoSecretService noKeyring;
    test::PostgresServer server;
    if (!server.started())
        GTEST_SKIP() << "no PostgreSQL server could be started";
    // The ';' in the password checks that it survives being joined into a connection string.
    const QString password = QStringLiteral("gizli;parola");
    ASSERT_TRUE(writePostgresSample(server, password));

    // A wrong password shows the server's authentication error and leaves ConString as it was.
    const WizardRun wrong = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        fillPostgres(w, server.socketFolder(), server.port(), QStringLiteral("yanlis"));
    });
    EXPECT_FALSE(wrong.finished);
    ASSERT_EQ(wrong.messages.size(), 1);
    EXPECT_TRUE(wrong.messages[0].contains(QStringLiteral("password authentication failed")))
        << wrong.messages[0].toStdString();
    EXPECT_EQ(session.paper().ConString, SampleSource);

    // The right password comes first, then Next twice; the second press is "Bitir".
    const WizardRun right = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        fillPostgres(w, server.socketFolder(), server.port(), password);
        click(w.nextButton());
        click(w.nextButton()); // "Bitir"
    });
    ASSERT_TRUE(right.finished) << right.messages.join(u'\n').toStdString();
    // ConString keeps no Password key, and the saved design holds neither the password nor the
    // key. Joining ConString with the store still gives the password back, and the saved design
    // still prints the sample rows.
    EXPECT_FALSE(session.paper().ConString.contains(QStringLiteral("Password"), Qt::CaseInsensitive));
    const QByteArray saved = session.save();
    EXPECT_FALSE(saved.contains("gizli")) << "the design file holds no password";
    EXPECT_FALSE(saved.contains("Password"));
    const data::CredentialStore store(data::CredentialStore::userFile());
    EXPECT_TRUE(store.join(session.paper().ConString).contains(password)) << "filed for the print run";
    expectLabelsOfSampleRows(session.printSaved());
}

TEST(WizardFailures, SqlServerAsksForServerThenDatabase)
{
    DesignerSession session;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "Microsoft SQL Server");
        auto* page = w.page<wizard::SqlServerPage>(QStringLiteral("SqlServer"));
        EXPECT_FALSE(page->userBox()->isEnabled()) << "Windows login first";
        // Spaces alone count as no server and give NoServerMessage. The second keyClicks appends,
        // so the box then holds "   srv", which is accepted; with no database typed,
        // NoDatabaseMessage follows.
        QTest::keyClicks(page->serverBox(), QStringLiteral("   "));
        click(buttonOf(page, QStringLiteral("Getir")));
        QTest::keyClicks(page->serverBox(), QStringLiteral("srv"));
        click(buttonOf(page, QStringLiteral("Getir")));
    });
    EXPECT_EQ(run.messages, QStringList({text(wizard::NoServerMessage), text(wizard::NoDatabaseMessage)}));
}

TEST(WizardFailures, UnreadableParadoxTableShowsTheReaderMessageAndOffersTheTextRoute)
{
    DesignerSession session;
    const QString folder = session.shell.dir.filePath(QStringLiteral("paradox"));
    QDir().mkpath(folder);
    QFile broken(QDir(folder).filePath(QStringLiteral("BOZUK.DB")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A hundred filler bytes under a .DB name make a table the Paradox reader cannot read.
    broken.write(QByteArray(100, '\x7f'));
    broken.close();
    QString shown;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "Paradox");
        auto* page = w.page<wizard::ParadoxPage>(QStringLiteral("Paradox"));
        page->folderBox()->setText(folder);
        // "Ver" reads the folder, and the failure message starts with the table's file name
        // without its extension, BOZUK. The text-file button then switches the wizard to page
        // Yazi1.
        click(buttonOf(page, QStringLiteral("Ver")));
        click(buttonOf(page, QStringLiteral("Yazı Dosyası ile Bağlan")));
        shown = w.currentPage()->objectName();
    });
    EXPECT_EQ(shown, QStringLiteral("Yazi1"));
    // The steps stop on Yazi1 without finishing, so runWizard cancels the wizard and nothing is
    // stored.
    EXPECT_FALSE(run.finished);
    ASSERT_EQ(run.messages.size(), 1);
    EXPECT_TRUE(run.messages[0].startsWith(text(wizard::ConnectFailedMessage) + QStringLiteral("BOZUK: Paradox")))
        << run.messages[0].toStdString();
    EXPECT_EQ(session.paper().ConString, SampleSource);
}

TEST(WizardFailures, ReconnectThenCancelStoresNothing)
{
    DesignerSession session;
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "SQLite");
        auto* page = w.page<wizard::FilePage>(QStringLiteral("Sqlite"));
        QTest::keyClicks(page->fileBox(), session.shell.dir.filePath(QStringLiteral("ornek-veri.sqlite")));
        click(buttonOf(page, QStringLiteral("Al")));
        // Pressing "Al" again connects anew over the open source, and the table list still holds
        // one table, not two.
        click(buttonOf(page, QStringLiteral("Al"))); // connects anew over the open source
        EXPECT_EQ(page->tableList()->count(), 1);
        click(w.nextButton());
        // Cancelling after Next stores nothing and shows no box.
        click(w.cancelButton());
    });
    EXPECT_FALSE(run.finished);
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'\n').toStdString();
    EXPECT_EQ(session.paper().ConString, SampleSource);
}

} // namespace
