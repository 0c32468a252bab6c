/*
 * Checks that DataSet reads the same three sample rows through four kinds of connection string: a
 * SQLite file, an ODBC DSN, a text provider on a CSV file and a Jet text folder. It also checks
 * that failed opens and empty results leave the set closed or at its end. The DataSources fixture
 * writes its files into a fresh temporary directory before each test, and cases() builds the
 * connection strings from those paths. Each test sets connectionString and commandText before
 * calling open(), then walks the rows with first(), eof() and next().
 */
#include "printing/data/DataSet.h"
#include "printing/data/QueryText.h"
#include "printing/support/SampleData.h"

#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::data {
namespace {

// One source to try: a connection string, the query to run on it, and a label that is streamed
// into every failure message so a failing source can be identified.
struct SourceCase {
    QString conString;
    QString query;
    const char* what;
};

class DataSources : public ::testing::Test {
protected:
    // SetUp writes the SQLite file and the CSV, then an odbc.ini that ties the name KalvoraTest to
    // the SQLite path. The ODBC case in cases() uses that same DSN name, so both must change
    // together.
    void SetUp() override
    {
        sqlite = dir.filePath(QStringLiteral("urunler.sqlite"));
        csv = dir.filePath(QStringLiteral("urunler.csv"));
        test::writeSqlite(sqlite);
        test::writeCsv(csv);
        test::writeOdbcDsn(dir.filePath(QStringLiteral("odbc.ini")), QStringLiteral("KalvoraTest"), sqlite);
    }

    // Tests pick entries by index: 0 is SQLite, 2 is the CSV text provider and 3 is the Jet
    // folder, so reordering this list changes what those tests cover. The Jet entry's data source
    // is the directory, so its table is named by the file name urunler.csv. The Text entry gives
    // ';' as the separator and ',' as the decimal mark.
    std::vector<SourceCase> cases() const
    {
        const QString table = QStringLiteral("SELECT * FROM [URUNLER]");
        return {
            {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(sqlite), table, "SQLite file"},
            {QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Data Source=KalvoraTest"), table, "ODBC DSN"},
            {QStringLiteral("Provider=Text;Data Source=%1;Separator=\";\";Decimal=\",\";Header=Yes").arg(csv),
             QStringLiteral("SELECT * FROM [urunler.csv]"), "CSV file"},
            {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=\"text;HDR=Yes;FMT=Delimited(;)\"")
                 .arg(dir.path()),
             QStringLiteral("SELECT * FROM [urunler.csv]"), "Jet text folder"},
        };
    }

    // Each fixture instance gets its own directory, which QTemporaryDir deletes when the fixture
    // is destroyed.
    QTemporaryDir dir;
    QString sqlite, csv;
};

TEST_F(DataSources, EverySourceGivesTheSameRecords)
{
    // Every source must give the same field names in upper case, exactly three records, and the
    // same values, types included.
    for (const SourceCase& c : cases()) {
        DataSet set;
        set.connectionString = c.conString;
        set.commandText = c.query;
        QString error;
        ASSERT_TRUE(set.open(&error)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(set.fieldNames(), (QStringList{"KOD", "AD", "TEKRAR", "FIYAT"})) << c.what;
        ASSERT_EQ(set.recordCount(), 3) << c.what;
        qint64 n = 0;
        // n counts from 0 so it can index sampleRows, while recordNo() is expected to count from
        // 1.
        for (set.first(); !set.eof(); set.next(), ++n) {
            const test::SampleRow expected = test::sampleRows()[std::size_t(n)];
            EXPECT_EQ(set.recordNo(), n + 1);
            // The lower-case name "kod" still finds the field KOD, so field lookup is expected to
            // ignore case.
            EXPECT_EQ(set.value(u"kod").toString(), expected.code) << c.what;
            EXPECT_EQ(set.field(u"AD")->displayText, expected.name) << c.what;
            // std::get throws if the variant holds another alternative, so this also requires
            // TEKRAR to arrive as qint64 and FIYAT as double from every provider.
            EXPECT_EQ(std::get<qint64>(set.field(u"TEKRAR")->value), expected.repeat) << c.what;
            EXPECT_DOUBLE_EQ(std::get<double>(set.field(u"FIYAT")->value), expected.price) << c.what;
        }
        // A name that is not in the result gives an empty optional, even after the walk has
        // reached eof.
        EXPECT_FALSE(set.field(u"YOK").has_value());
    }
}

// Rewrites the CSV with only its first sample row between two opens. The second open must count 1
// record, not 3, so a file source may not keep rows from an earlier opening.
TEST_F(DataSources, FileSourcesAreReadAgainAtEveryOpening)
{
    DataSet set;
    set.connectionString = cases()[2].conString;
    set.commandText = cases()[2].query;
    // The error out-parameter may be nullptr when the caller does not want the message.
    ASSERT_TRUE(set.open(nullptr));
    EXPECT_EQ(set.recordCount(), 3);
    test::writeCsv(csv, {test::sampleRows()[0]});
    ASSERT_TRUE(set.open(nullptr));
    EXPECT_EQ(set.recordCount(), 1);
}

TEST_F(DataSources, TablesOfTheSource)
{
    DataSet set;
    set.connectionString = cases()[3].conString;
    set.commandText = cases()[3].query;
    ASSERT_TRUE(set.open(nullptr));
    EXPECT_EQ(set.tableNames(), QStringList{QStringLiteral("urunler.csv")});
}

// Each bad source must fail with a non-empty message and leave the set closed and at eof, whether
// the file, the DSN or the table is what cannot be found.
TEST_F(DataSources, FailuresGiveTheDriversMessage)
{
    const SourceCase bad[] = {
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
        EXPECT_FALSE(set.open(&error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_FALSE(set.isOpen()) << c.what;
        EXPECT_TRUE(set.eof()) << c.what;
    }
}

// WHERE 0 selects no rows, yet the column list still defines field AD. Its value must be null and
// its display text empty.
TEST_F(DataSources, EmptyResultIsAtItsEnd)
{
    DataSet set;
    set.connectionString = cases()[0].conString;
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
