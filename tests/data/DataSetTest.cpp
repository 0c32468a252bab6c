/*
 * Opens DataSet over a SQLite file, an ODBC DSN, CSV, a Jet text folder, .xlsx and .xls workbooks
 * and a dBase folder, and expects the same sample records from each. SetUp writes each sample file
 * into a temporary folder, and cases() pairs each source with a connection string and a query.
 * Other tests pick cases by position, to check filters, reading again on each opening, table
 * listing, failure messages and an empty result.
 */
#include "data/DataSet.h"
#include "data/QueryText.h"
#include "data/support/DbaseFile.h"
#include "data/support/SampleData.h"
#include "data/support/XlsxFile.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// A connection string, the query to run on it, and a label for failures.
struct SourceCase {
    QString conString;
    QString query;
    const char* what;
};

class DataSources : public ::testing::Test {
protected:
    // The dbase subfolder must exist before writeDbase writes into it. odbc.ini names the DSN
    // KalvoraTest and points it at the SQLite file.
    void SetUp() override
    {
        sqlite = dir.filePath(QStringLiteral("urunler.sqlite"));
        csv = dir.filePath(QStringLiteral("urunler.csv"));
        xlsx = dir.filePath(QStringLiteral("urunler.xlsx"));
        dbf = dir.filePath(QStringLiteral("dbase/URUNLER.dbf"));
        test::writeSqlite(sqlite);
        test::writeCsv(csv);
        test::writeFile(xlsx, test::sampleXlsx());
        QDir(dir.path()).mkdir(QStringLiteral("dbase"));
        test::writeDbase(dbf);
        test::writeOdbcDsn(dir.filePath(QStringLiteral("odbc.ini")), QStringLiteral("KalvoraTest"), sqlite);
    }

    // Order matters, because tests index into this list: 0 is SQLite, 2 CSV, 3 the Jet text
    // folder, 4 .xlsx and 6 dBase. The Jet text source takes the folder as its Data Source and
    // names the file in the query.
    std::vector<SourceCase> cases() const
    {
        const QString table = QStringLiteral("SELECT * FROM [URUNLER]");
        return {
            {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(sqlite), table, "SQLite file"},
            {QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=KalvoraTest"), table,
             "ODBC DSN"},
            {QStringLiteral("Provider=Text;Data Source=%1;Separator=\";\";Decimal=\",\";Header=Yes").arg(csv),
             QStringLiteral("SELECT * FROM [urunler.csv]"), "CSV file"},
            {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended "
                            "Properties=\"text;HDR=Yes;FMT=Delimited(;)\"")
                 .arg(dir.path()),
             QStringLiteral("SELECT * FROM [urunler.csv]"), "Jet text folder"},
            {QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Extended Properties=Excel 12.0;Persist "
                            "Security Info=False")
                 .arg(xlsx),
             QStringLiteral("SELECT * FROM [URUNLER$]"), ".xlsx workbook"},
            {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=Excel 8.0;Persist "
                            "Security Info=False")
                 .arg(xlsFixture()),
             QStringLiteral("SELECT * FROM [URUNLER$]"), ".xls workbook"},
            {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1/;Extended Properties=DBASE IV;Persist "
                            "Security Info=False")
                 .arg(dir.filePath(QStringLiteral("dbase"))),
             QStringLiteral("SELECT * FROM [URUNLER]"), "dBase folder"},
        };
    }

    // The .xls workbook is not written by SetUp; it is read from the source tree through the
    // build-time KALVORA_SOURCE_DIR.
    static QString xlsFixture() { return QStringLiteral(KALVORA_SOURCE_DIR "/tests/data/fixtures/urunler.xls"); }

    QTemporaryDir dir;
    QString sqlite, csv, xlsx, dbf;
};

TEST_F(DataSources, EverySourceGivesTheSameRecords)
{
    for (const SourceCase& c : cases()) {
        DataSet set;
        set.connectionString = c.conString;
        set.commandText = c.query;
        QString error;
        ASSERT_TRUE(set.open(&error)) << c.what << ": " << error.toStdString();
        // Field names must match in case and order on every source, but the value lookup below
        // uses "kod" in lower case.
        EXPECT_EQ(set.fieldNames(), (QStringList{"KOD", "AD", "TEKRAR", "FIYAT"})) << c.what;
        ASSERT_EQ(set.recordCount(), 3) << c.what;
        qint64 n = 0;
        // recordNo is expected to count from 1, while n indexes sampleRows from 0.
        for (set.first(); !set.eof(); set.next(), ++n) {
            const test::SampleRow expected = test::sampleRows()[std::size_t(n)];
            EXPECT_EQ(set.recordNo(), n + 1);
            EXPECT_EQ(set.value(u"kod").toString(), expected.code) << c.what;
            EXPECT_EQ(set.field(u"AD")->displayText, expected.name) << c.what;
            // TEKRAR must come back as qint64 and FIYAT as double on every source, including text
            // and spreadsheet files.
            EXPECT_EQ(std::get<qint64>(set.field(u"TEKRAR")->value), expected.repeat) << c.what;
            EXPECT_DOUBLE_EQ(std::get<double>(set.field(u"FIYAT")->value), expected.price) << c.what;
        }
        // An unknown field name gives nullopt.
        EXPECT_FALSE(set.field(u"YOK").has_value());
    }
}

TEST_F(DataSources, AFilterKeepsTheMatchingRecordsOnEverySource)
{
    const test::SampleRow second = test::sampleRows()[1];
    for (const SourceCase& c : cases()) {
        DataSet set;
        set.connectionString = c.conString;
        // A trailing SQL comment is added, so the filter must still take effect when the query
        // text ends in a comment.
        set.commandText = c.query + QStringLiteral(" -- the table");
        set.filter = filterCondition(QStringLiteral("KOD"), FilterOperator::Equal, second.code);
        set.filtered = true;
        QString error;
        ASSERT_TRUE(set.open(&error)) << c.what << ": " << error.toStdString();
        ASSERT_EQ(set.recordCount(), 1) << c.what;
        set.first();
        EXPECT_EQ(set.field(u"AD")->displayText, second.name) << c.what;
    }
}

TEST_F(DataSources, FileSourcesAreReadAgainAtEveryOpening)
{
    const std::vector<test::SampleRow> one{test::sampleRows()[0]};
    // Each pair holds an index into cases() and a rewrite of that source with only the first
    // sample row.
    const std::pair<std::size_t, std::function<void()>> rewrites[] = {
        {2, [&] { test::writeCsv(csv, one); }},
        {4, [&] { test::writeFile(xlsx, test::sampleXlsx(one)); }},
        {6, [&] { test::writeDbase(dbf, one); }},
    };
    for (const auto& [index, rewrite] : rewrites) {
        const SourceCase c = cases()[index];
        DataSet set;
        set.connectionString = c.conString;
        set.commandText = c.query;
        ASSERT_TRUE(set.open(nullptr)) << c.what;
        EXPECT_EQ(set.recordCount(), 3) << c.what;
        rewrite();
        // The same DataSet is opened again after the rewrite and must see one record, not the
        // three it read before.
        ASSERT_TRUE(set.open(nullptr)) << c.what;
        EXPECT_EQ(set.recordCount(), 1) << c.what;
    }
}

TEST_F(DataSources, TablesOfTheSource)
{
    DataSet set;
    // Source 3 is the Jet text folder. The folder holds several files, but only urunler.csv is
    // expected as a table.
    set.connectionString = cases()[3].conString;
    set.commandText = cases()[3].query;
    ASSERT_TRUE(set.open(nullptr));
    EXPECT_EQ(set.tableNames(), QStringList{QStringLiteral("urunler.csv")});
}

TEST_F(DataSources, FailuresGiveTheDriversMessage)
{
    // Writes a few bytes that are not a valid workbook.
    test::writeFile(dir.filePath(QStringLiteral("bozuk.xlsx")), "PK\x03\x04 kırık");
    const SourceCase bad[] = {
        {QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Extended Properties=Excel 12.0")
             .arg(dir.filePath(QStringLiteral("bozuk.xlsx"))),
         QStringLiteral("SELECT 1"), "damaged .xlsx"},
        {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=Excel 8.0").arg(csv),
         QStringLiteral("SELECT 1"), "text file as .xls"},
        {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False")
             .arg(dir.filePath(QStringLiteral("yok.mdb"))),
         QStringLiteral("SELECT 1"), "missing Access file"},
        {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=DBASE IV").arg(csv),
         QStringLiteral("SELECT 1"), "text file as dBase"},
        {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(dir.filePath(QStringLiteral("yok.sqlite"))),
         QStringLiteral("SELECT 1"), "missing SQLite file"},
        {QStringLiteral("Provider=MSDASQL.1;Data Source=NoSuchDsn"), QStringLiteral("SELECT 1"), "unknown DSN"},
        {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(sqlite), QStringLiteral("SELECT * FROM [YOK]"),
         "missing table"},
        {QStringLiteral("Provider=Text;Data Source=%1;").arg(dir.filePath(QStringLiteral("yok.csv"))),
         QStringLiteral("SELECT 1"), "missing text file"},
    };
    for (const SourceCase& c : bad) {
        DataSet set;
        set.connectionString = c.conString;
        set.commandText = c.query;
        QString error;
        // Every failure must return false, give a message, leave the set closed and report eof.
        EXPECT_FALSE(set.open(&error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_FALSE(set.isOpen()) << c.what;
        EXPECT_TRUE(set.eof()) << c.what;
    }
}

TEST_F(DataSources, EmptyResultIsAtItsEnd)
{
    DataSet set;
    set.connectionString = cases()[0].conString;
    // WHERE 0 matches no row, yet the columns stay known: AD is present with a null value and
    // empty display text.
    set.commandText = QStringLiteral("SELECT * FROM [URUNLER] WHERE 0");
    ASSERT_TRUE(set.open(nullptr));
    EXPECT_EQ(set.recordCount(), 0);
    EXPECT_TRUE(set.eof());
    ASSERT_TRUE(set.field(u"AD").has_value());
    EXPECT_TRUE(script::isNull(set.field(u"AD")->value));
    EXPECT_EQ(set.field(u"AD")->displayText, QString());
}

} // namespace
} // namespace kalvora::data
