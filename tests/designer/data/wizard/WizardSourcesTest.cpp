// Connecting the data-bound sample to each kind of source through the wizard on the real main
// window: the design saved afterwards names the source and its table, and printing it headless
// gives each record's labels (TEKRAR: Elma twice, the others once).

#include "WizardFlow.h"

#include "ConfigHome.h"
#include "data/support/DbaseFile.h"
#include "data/support/ParadoxFile.h"
#include "data/support/PostgresServer.h"
#include "data/support/SampleData.h"
#include "data/support/XlsxFile.h"
#include "designer/data/wizard/DataPage.h"
#include "designer/data/wizard/FilePages.h"
#include "designer/data/wizard/FolderPages.h"
#include "designer/data/wizard/LinkPages.h"
#include "designer/data/wizard/ServerPages.h"
#include "designer/data/wizard/TextPages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using wizard::Tyeni_database;

namespace {

// Makes the source in the folder; returns the file, folder or DSN the pages are given.
using Prepare = std::function<QString(const QString& folder)>;
// Goes from "Default" through the source's pages, connected, up to the step before "Datalar".
using Fill = std::function<void(Tyeni_database&, const QString& source)>;

// One source kind. prepare makes its files in the test's scratch folder and fill drives the wizard
// with what prepare returned. table and kindInString are what the saved design must then hold.
struct SourceCase {
    const char* name;
    Prepare prepare;
    Fill fill;
    const char* table;
    const char* kindInString; // a part of the saved connection string
};

// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.name;
}

QString inFolder(const QString& folder, const char* name)
{
    return folder + u'/' + QLatin1String(name);
}

void choose(Tyeni_database& w, const char* caption)
{
    // Clicks the Next button instead of calling goNext, so the wizard advances the way it does for
    // a person.
    w.choose(QString::fromUtf8(caption));
    click(w.nextButton());
}

// A one-file page: the name typed, then "Al".
Fill filePage(const char* choice, const char* page)
{
    // The two pointers are captured as they are; the cases pass string literals, which live for
    // the whole run. A failed ASSERT inside returns from this lambda only.
    return [choice, page](Tyeni_database& w, const QString& file) {
        choose(w, choice);
        auto* p = w.page<wizard::FilePage>(QString::fromLatin1(page));
        ASSERT_EQ(w.currentPage(), p);
        // Types the path key by key, so the box gets the same edits a person would make before
        // "Al" reads it.
        QTest::keyClicks(p->fileBox(), file);
        click(buttonOf(p, QStringLiteral("Al")));
    };
}

void fillText(Tyeni_database& w, const QString& file)
{
    choose(w, "Yazı Dosyası");
    QTest::keyClicks(w.page<wizard::TextFilePage>(QStringLiteral("Yazi1"))->fileBox(), file);
    click(w.nextButton());
    auto* format = w.page<wizard::TextFormatPage>(QStringLiteral("Yazi2"));
    ASSERT_EQ(w.currentPage(), format);
    EXPECT_EQ(format->preview()->columnCount(), 2) << "at ',' only the decimal commas split";
    click(format->separators()->button(1)); // "Noktalıvirgül (;)"
    // With semicolons the sample splits into four columns over three rows, and row 1, column 1
    // holds the name O'Neil.
    EXPECT_EQ(format->preview()->columnCount(), 4);
    EXPECT_EQ(format->preview()->rowCount(), 3);
    EXPECT_EQ(format->preview()->item(1, 1)->text(), QStringLiteral("O'Neil"));
}

void fillDbase(Tyeni_database& w, const QString& folder)
{
    choose(w, "Dbase");
    auto* page = w.page<wizard::DbasePage>(QStringLiteral("Dbase"));
    page->folderBox()->setText(folder); // as "Dizin Seç" leaves it
    click(buttonOf(page, QStringLiteral("Ver")));
}

void fillParadox(Tyeni_database& w, const QString& folder)
{
    choose(w, "Paradox");
    auto* page = w.page<wizard::ParadoxPage>(QStringLiteral("Paradox"));
    page->folderBox()->setText(folder); // as "Dizin Seç" leaves it
    click(buttonOf(page, QStringLiteral("Ver")));
}

void fillOdbc(Tyeni_database& w, const QString& dsn)
{
    choose(w, "ODBC Veri Kaynağı");
    auto* page = w.page<wizard::LinkPage>(QStringLiteral("Access2"));
    ASSERT_EQ(w.currentPage(), page);
    // The DSN written by the case's prepare step must appear in the box's list; otherwise the test
    // stops here.
    const int index = page->dsnBox()->findText(dsn);
    ASSERT_GE(index, 0) << "unixODBC lists the user DSN";
    page->dsnBox()->setFocus();
    // Key presses step the box down, as a person would, until the wanted index is current. The
    // memo checked below is filled from that choice.
    while (page->dsnBox()->currentIndex() < index)
        QTest::keyClick(page->dsnBox(), Qt::Key_Down);
    EXPECT_EQ(page->memo()->toPlainText(),
              QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=") + dsn);
}

QString sqliteFile(const QString& folder)
{
    // Shared by the SQLite case and the ODBC case, whose DSN points at a fresh copy of the same
    // file.
    const QString file = inFolder(folder, "urunler.sqlite");
    test::writeSqlite(file);
    return file;
}

// Finishes on "Datalar" after checking its count, and returns what the design printed.
void finishOnData(Tyeni_database& w)
{
    // Next from the source's last page leads to "Datalar". The sample has three rows, so the count
    // label and the grid both show 3.
    click(w.nextButton());
    auto* data = w.page<wizard::DataPage>(QStringLiteral("Datalar"));
    ASSERT_EQ(w.currentPage(), data);
    EXPECT_EQ(data->countLabel()->text(), QStringLiteral("Toplam Kayıt Sayısı: 3"));
    EXPECT_EQ(data->grid()->model()->rowCount(), 3);
    click(w.nextButton()); // "Bitir"
}

class WizardSources : public ::testing::TestWithParam<SourceCase> {};

TEST_P(WizardSources, ConnectTheDesignAndPrintItsRecords)
{
    const test::ConfigHome config;
    DesignerSession session;
    // The source is made in the session's scratch folder, beside the copied design.
    const QString source = GetParam().prepare(session.shell.dir.path());

    // runWizard opens the wizard on the window for the session's paper, and this lambda drives it.
    // run reports whether the wizard finished and which messages it showed.
    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        GetParam().fill(w, source);
        finishOnData(w);
    });
    // An unfinished wizard makes the later checks meaningless, so this is an ASSERT. The messages
    // are joined so a failure shows all of them.
    ASSERT_TRUE(run.finished) << run.messages.join(u'\n').toStdString();
    EXPECT_TRUE(run.messages.isEmpty()) << run.messages.join(u'\n').toStdString();

    const QByteArray text = session.save();
    // The connection string only has to contain the kind's marker, because its other parts differ
    // from source to source.
    EXPECT_TRUE(savedPaper(text, "ConString").contains(QString::fromUtf8(GetParam().kindInString)))
        << savedPaper(text, "ConString").toStdString();
    EXPECT_EQ(savedPaper(text, "TableName"), QString::fromUtf8(GetParam().table));
    EXPECT_TRUE(text.contains("Paper.DataKullan = True"));
    // One label count per record: the sample has three.
    EXPECT_TRUE(text.contains("Paper.EtiketSayisi = 3"));
    EXPECT_TRUE(text.contains("'TEKRAR'")) << "the fields of the table are the design's fields";
    expectLabelsOfSampleRows(session.printSaved());
}

// Each case is named from its name field, which gives test names such as
// Wizard/WizardSources.Sqlite.
INSTANTIATE_TEST_SUITE_P(Wizard, WizardSources,
                         ::testing::Values(SourceCase{"Sqlite", sqliteFile, filePage("SQLite", "Sqlite"), "URUNLER",
                                                      "Provider=SQLite"},
                                           SourceCase{"Csv",
                                                      [](const QString& folder) {
                                                          const QString file = inFolder(folder, "urunler.csv");
                                                          test::writeCsv(file);
                                                          return file;
                                                      },
                                                      fillText, "urunler.csv", "Provider=Text"},
                                           SourceCase{"Xlsx",
                                                      [](const QString& folder) {
                                                          const QString file = inFolder(folder, "urunler.xlsx");
                                                          test::writeFile(file, test::sampleXlsx());
                                                          return file;
                                                      },
                                                      filePage("Microsoft Excel", "Excel1"), "URUNLER$", "Excel 12.0"},
                                           SourceCase{"Dbase",
                                                      [](const QString& folder) {
                                                          test::writeDbase(inFolder(folder, "URUNLER.dbf"));
                                                          // The folder-based kinds return the folder itself,
                                                          // which is what the page's folder box is given.
                                                          return folder;
                                                      },
                                                      fillDbase, "URUNLER", "DBASE III"},
                                           SourceCase{"Paradox",
                                                      [](const QString& folder) {
                                                          test::writeParadox(inFolder(folder, "URUNLER.DB"));
                                                          return folder;
                                                      },
                                                      fillParadox, "URUNLER", "Paradox 5.x"},
                                           SourceCase{"OdbcDsn",
                                                      [](const QString& folder) {
                                                          // The DSN entry goes into odbc.ini in the scratch
                                                          // folder and points at its own SQLite file. The
                                                          // wizard is given the DSN name, not a path.
                                                          test::writeOdbcDsn(inFolder(folder, "odbc.ini"),
                                                                             QStringLiteral("KalvoraWizard"),
                                                                             sqliteFile(folder));
                                                          return QStringLiteral("KalvoraWizard");
                                                      },
                                                      fillOdbc, "URUNLER", "MSDASQL.1"}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// The shared server: the sample table in the "postgres" database of a throw-away server.
TEST(WizardPostgres, ConnectTheDesignAndPrintItsRecords)
{
    const test::ConfigHome config;
    DesignerSession session;
    test::PostgresServer server;
    // Without a PostgreSQL server, the test is skipped instead of failed.
    if (!server.started())
        GTEST_SKIP() << "no PostgreSQL server could be started";
    // No password is passed, so the server's login rules stay as they are.
    ASSERT_TRUE(writePostgresSample(server));

    const WizardRun run = runWizard(&session.window, session.paper(), [&](Tyeni_database& w) {
        choose(w, "PostgreSQL");
        auto* page = w.page<wizard::PostgresPage>(QStringLiteral("PostgreSQL"));
        // The socket folder is typed in as the server name, the same way writePostgresSample
        // connects.
        QTest::keyClicks(page->serverBox(), server.socketFolder());
        page->portBox()->setValue(server.port());
        QTest::keyClicks(page->databaseBox(), QStringLiteral("postgres"));
        QTest::keyClicks(page->userBox(), QStringLiteral("kalvora"));
        // "Getir" fills the table list, and URUNLER has to be the selected item before moving on.
        click(buttonOf(page, QStringLiteral("Getir")));
        EXPECT_EQ(page->tableList()->currentItem()->text(), QStringLiteral("URUNLER"));
        finishOnData(w);
    });
    ASSERT_TRUE(run.finished) << run.messages.join(u'\n').toStdString();
    const QByteArray text = session.save();
    EXPECT_TRUE(savedPaper(text, "ConString").startsWith(QStringLiteral("Provider=PostgreSQL;")));
    // The saved query names the table in double quotes, matching the upper-case name it was
    // created with.
    EXPECT_TRUE(text.contains("'SELECT * FROM \"URUNLER\"'"));
    expectLabelsOfSampleRows(session.printSaved());
}

} // namespace
