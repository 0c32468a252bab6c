/*
 * Drives PrintLabels and PreviewLabels end to end on documents built by test::makeDocument,
 * printing to a PDF in a temporary directory. Each result is checked two ways: through the
 * progress hook, which reports each label's page, row and column, and through the text each
 * label's expression produces, gathered in the vector handed to makeDocument. Rendered PDF pages
 * are probed at millimetre positions to check where labels land and how they are clipped. Paper
 * options are set before each run because the run reads them, and several tests check those
 * options again afterwards, including after a RunError.
 */
#include "RunFixtures.h"

#include "data/DataSet.h"
#include "print/PreviewWalk.h"
#include "print/PrintRun.h"
#include "print/RunError.h"
#include "print/RunMessages.h"
#include "print/RunScope.h"
#include "data/support/DbaseFile.h"
#include "data/support/SampleData.h"
#include "data/support/XlsxFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kalvora::print {
namespace {

constexpr int Dpi = 127; // 5 pixels a millimetre

// Every run in a test writes the same file name, so each run replaces the previous PDF and the
// checks after it read only the latest output.
QString pdfIn(const QTemporaryDir& dir)
{
    return dir.filePath(QStringLiteral("run.pdf"));
}

// Prints to a PDF file and returns the cells the labels went to (page, row, column).
std::vector<std::tuple<int, int, int>> printToPdf(BlockDocument& document, const QString& pdf,
                                                  data::DataSet* data = nullptr)
{
    // The progress hook is called once per printed label, so the vector holds the cells in print
    // order, and the tests compare that order exactly.
    std::vector<std::tuple<int, int, int>> cells;
    RunHooks hooks;
    hooks.progress = [&](const RunProgress& p) { cells.emplace_back(p.page, p.row, p.column); };
    // The target pairs an empty first member with the PDF path, which sends the output to that
    // file; the count PrintLabels returns is not used here.
    PrintLabels(document, {QString(), pdf}, data, hooks);
    return cells;
}

// Start row and column are 1-based positions on the sheet; filled lists the expected cells in
// print order and also serves as the set of cells that must render dark.
struct PrintedCase {
    int startRow, startColumn, labels;
    int pages;
    std::vector<std::tuple<int, int, int>> filled; // page, row, column
    const char* source;
};

// The labels land in their cells on the printed sheets: each filled cell is black in the PDF,
// every other cell white.
TEST(PrintRun, LabelsFillTheirCellsInThePdf)
{
    // On a 6 x 2 sheet, cells fill row by row. From (6,2) the first label takes the last cell and
    // the next two start page 2 at (1,1). A start row of 7 lies past the six rows, so it lands on
    // row 1, column 2 of page 2, and page 1 is output but left empty.
    const PrintedCase cases[] = {
        {1, 1, 5, 1, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 1}}, "5 labels on 2 x 6 from (1,1)"},
        {6, 2, 3, 2, {{1, 6, 2}, {2, 1, 1}, {2, 1, 2}}, "start (6,2), 3 labels"},
        {7, 2, 2, 2, {{2, 1, 2}, {2, 2, 1}}, "start (7,2): first sheet blank"},
    };
    for (const PrintedCase& c : cases) {
        QTemporaryDir dir;
        // Six rows and two columns; the cell-centre probe below assumes 80 x 40 mm labels, 5 mm
        // gaps and a 10 mm margin.
        auto document = test::makeDocument({6, 2, 80, 40, 5, 10}, nullptr);
        PaperOptions& paper = document->Paper();
        paper.BaslangicSatir = c.startRow;
        paper.BaslangicSutun = c.startColumn;
        paper.EtiketSayisi = c.labels;
        EXPECT_EQ(printToPdf(*document, pdfIn(dir)), c.filled) << c.source;
        // ASSERT rather than EXPECT, so a wrong page count stops the case before pages that were
        // never printed are rendered.
        ASSERT_EQ(test::pdfPageCount(pdfIn(dir)), c.pages) << c.source;
        for (int page = 1; page <= c.pages; ++page) {
            const QImage image = test::renderPdfPage(pdfIn(dir), page, Dpi);
            ASSERT_FALSE(image.isNull());
            for (int row = 1; row <= 6; ++row)
                for (int column = 1; column <= 2; ++column) {
                    const bool filled =
                        std::find(c.filled.begin(), c.filled.end(), std::tuple(page, row, column)) != c.filled.end();
                    // The probe is the margin, plus whole pitches of label plus gap, plus half a
                    // label. For row 2, column 2 it is x = 10 + 85 + 40 = 135 mm and y = 10 + 45 +
                    // 20 = 75 mm.
                    const double x = 10 + (column - 1) * 85 + 40, y = 10 + (row - 1) * 45 + 20; // cell centre
                    EXPECT_EQ(test::darkAt(image, Dpi, x, y), filled)
                        << c.source << ": page " << page << " cell " << row << "," << column;
                }
        }
    }
}

// Each label is clipped to its cell, and the pitch is whole millimetres.
TEST(PrintRun, ColumnsStartAtTheRoundedPitch)
{
    QTemporaryDir dir;
    // Judging by the expected starts below, this is one row of three 63.5 mm cells with a 2.5 mm
    // gap and a 7.2 mm left margin.
    auto document = test::makeDocument({1, 3, 63.5, 30, 2.5, 7.2}, nullptr);
    // The first label is widened to 70 mm. Unclipped, it would run from 7.2 to 77.2 mm, past the
    // second label's start at 73.2, and the two dark runs would merge into one.
    document->root().child(0)->SetBounds(0, 0, 70, 30, 0, false); // reaches into the next cell: clipped
    document->Paper().EtiketSayisi = 3;
    printToPdf(*document, pdfIn(dir));
    // 254 dpi is 10 pixels a millimetre, fine enough for the 0.15 mm tolerance below.
    const QImage image = test::renderPdfPage(pdfIn(dir), 1, 254);
    const std::vector<double> starts = test::darkRunStarts(image, 254, 20);
    ASSERT_EQ(starts.size(), 3u);
    // Each start adds a pitch of 64 + 2 = 66 mm: 7.2, then 73.2, then 139.2.
    const double expected[] = {7.2, 73.2, 139.2}; // 63.5 rounds to 64 and 2.5 to 2
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(starts[std::size_t(i)], expected[i], 0.15) << "column " << i + 1;
    // 71.7 mm lies past the first cell's clipped end at 7.2 + 64 = 71.2 and before the next start
    // at 73.2, so the probe sits inside the gap.
    EXPECT_FALSE(test::darkAt(image, 254, 7.2 + 64.5, 20)) << "the gap stays white";
}

// One row of the counter table. The script is the label expression, count and repeat feed
// EtiketSayisi and EtiketTekrarSayisi, repeatField names the column for EtiketTekrarAlani, and
// expected is the text of each label in print order.
struct CounterCase {
    const char* script;
    bool withData;
    int count, repeat;
    const char* repeatField;
    std::vector<QString> expected;
    const char* source;
};

TEST(PrintRun, RecordsRepetitionsAndCounters)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("d.sqlite"));
    test::writeSqlite(db);
    // The sample table has three records, A1, B2 and C3, with TEKRAR values 2, 0 and 1. SAYAC
    // advances once per record, so repeat 3 prints each value three times, while SAYACGENEL and
    // #ETIKETNO advance once per label. A repeat of 0, from the field or the option, still prints
    // the record once, so the field case gives 2 + 1 + 1 = 4 labels. Without data the label count
    // decides and the repeat is ignored.
    const CounterCase cases[] = {
        {"SAYAC(1,1)", true, 1, 3, "", {"1", "1", "1", "2", "2", "2", "3", "3", "3"}, "repeat 3: SAYAC per record"},
        {"SAYACGENEL(1,1)", true, 1, 3, "", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "SAYACGENEL per label"},
        {"#ETIKETNO", true, 1, 3, "", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "#ETIKETNO per label"},
        {"DATA.KOD", true, 1, 1, "TEKRAR", {"A1", "A1", "B2", "C3"}, "repeat field 2, 0, 1: 4 labels"},
        {"SAYAC(1,1)", false, 4, 3, "", {"1", "2", "3", "4"}, "no data: count 4, repeat ignored"},
        {"SAYAC(1,1)", true, 1, 0, "", {"1", "2", "3"}, "repeat 0: each record still gives one label"},
        {"SAYAC(1,1)", false, 0, 1, "", {}, "no data: count 0 prints nothing"},
        {"SAYACDATA(1,1)", true, 1, 1, "", {"1", "2", "3"}, "record number"},
    };
    for (const CounterCase& c : cases) {
        std::vector<QString> seen;
        auto document = test::makeDocument({}, &seen, QString::fromUtf8(c.script));
        PaperOptions& paper = document->Paper();
        paper.EtiketSayisi = c.count;
        paper.EtiketTekrarSayisi = c.repeat;
        paper.EtiketTekrarAlani = QString::fromUtf8(c.repeatField);
        data::DataSet data;
        if (c.withData) {
            data.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1").arg(db);
            data.commandText = QStringLiteral("SELECT * FROM URUNLER");
            // Passing nullptr skips the error text; the data set must be open before the run reads
            // its records.
            ASSERT_TRUE(data.open(nullptr));
        }
        printToPdf(*document, pdfIn(dir), c.withData ? &data : nullptr);
        EXPECT_EQ(seen, c.expected) << c.source;
        // The run leaves the paper options reset, whatever the case printed: PrintMode back to 0,
        // and both SequenceNo and LabelNo back to 1.
        EXPECT_EQ(paper.PrintMode, 0);
        EXPECT_EQ(paper.SequenceNo, 1);
        EXPECT_EQ(paper.LabelNo, 1);
    }
}

// A data set with no rows still yields one label. The repeat field has no record to read but does
// not stop the run, and the field reference renders as the space between the brackets.
TEST(PrintRun, EmptyDataSetPrintsOneLabel)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("d.sqlite"));
    test::writeSqlite(db, {});
    std::vector<QString> seen;
    auto document = test::makeDocument({}, &seen, QStringLiteral("'[' & DATA.AD & ']'"));
    document->Paper().EtiketTekrarAlani = QStringLiteral("TEKRAR");
    data::DataSet data;
    data.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1").arg(db);
    data.commandText = QStringLiteral("SELECT * FROM URUNLER");
    ASSERT_TRUE(data.open(nullptr));
    printToPdf(*document, pdfIn(dir), &data);
    EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("[ ]")});
}

// Zero rows leave no cell to print into, so the run returns 0 and evaluates no label even though
// five are asked for.
TEST(PrintRun, SheetWithoutRowsPrintsNothing)
{
    QTemporaryDir dir;
    std::vector<QString> seen;
    auto document = test::makeDocument({0, 2}, &seen);
    document->Paper().EtiketSayisi = 5;
    EXPECT_EQ(PrintLabels(*document, {QString(), pdfIn(dir)}, nullptr, {}), 0);
    EXPECT_TRUE(seen.empty());
}

// An error inside the loop ends the run; the document is back in its unit and out of run mode.
TEST(PrintRun, ErrorEndsTheRunAndRestoresTheState)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("d.sqlite"));
    test::writeSqlite(db);
    // Each case fails at a different point: a repeat field absent from the table, a repeat field
    // holding text, and an expression that cannot be evaluated.
    struct ErrorCase {
        const char* script;
        const char* repeatField;
        const char* source;
    } cases[] = {
        {"#ETIKETNO", "YOK", "repeat field missing"},
        {"#ETIKETNO", "AD", "repeat field not a whole number"},
        {"1 + 'a'", "", "expression that cannot be evaluated"},
    };
    for (const ErrorCase& c : cases) {
        std::vector<QString> seen;
        auto document = test::makeDocument({}, &seen, QString::fromUtf8(c.script));
        // Switching to inches first checks that the run's own switch to millimetres is undone on
        // the error path as well as on success.
        switchDocumentUnit(*document, UnitType::Inch);
        const double width = document->Paper().Width;
        document->Paper().EtiketTekrarAlani = QString::fromUtf8(c.repeatField);
        document->Paper().DataKullan = true;
        data::DataSet data;
        data.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1").arg(db);
        data.commandText = QStringLiteral("SELECT * FROM URUNLER");
        ASSERT_TRUE(data.open(nullptr));
        // RunError propagates out of PrintLabels through printToPdf, and the checks below then see
        // the state the failed run left behind.
        EXPECT_THROW(printToPdf(*document, pdfIn(dir), &data), RunError) << c.source;
        EXPECT_EQ(document->unitType(), UnitType::Inch) << c.source;
        EXPECT_NEAR(document->Paper().Width, width, 1e-5) << c.source;
        EXPECT_EQ(document->Paper().PrintMode, 0) << c.source;
        EXPECT_EQ(document->Paper().RunScript, nullptr) << c.source;
        EXPECT_TRUE(document->root().child(0)->snapMarkersVisible) << c.source;
    }
}

TEST(PrintRun, RunsInMillimetresAndReturnsToInches)
{
    QTemporaryDir dir;
    std::vector<QString> seen;
    auto document = test::makeDocument({}, &seen, QStringLiteral("#ETIKETNO"));
    switchDocumentUnit(*document, UnitType::Inch);
    document->Paper().EtiketSayisi = 1;
    printToPdf(*document, pdfIn(dir));
    EXPECT_EQ(document->unitType(), UnitType::Inch);
    // The 80 mm label width and the 210 mm full-sheet width come back in inches, within 1e-5 of
    // the exact conversion.
    EXPECT_NEAR(document->Paper().Width, 80 / 25.4, 1e-5);
    EXPECT_NEAR(document->Paper().TamSayfaGenislik, 210 / 25.4, 1e-5);
    const QImage image = test::renderPdfPage(pdfIn(dir), 1, Dpi);
    // Dark just inside the 80 x 40 mm corner and white just outside it, so the label printed at
    // its millimetre size.
    EXPECT_TRUE(test::darkAt(image, Dpi, 79, 39)) << "the label is 80 x 40 mm on the sheet";
    EXPECT_FALSE(test::darkAt(image, Dpi, 81, 41));
}

// The print run starts at the first record even when a preview left the same data set part
// way through its records, and a source gone since then ends the run with the message.
TEST(PrintRun, StartsAtTheFirstRecordAfterAPreview)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("d.sqlite"));
    test::writeSqlite(db);
    std::vector<QString> seen;
    auto document = test::makeDocument({}, &seen, QStringLiteral("DATA.KOD"));
    data::DataSet data;
    data.connectionString = QStringLiteral("Provider=SQLite;Data Source=%1").arg(db);
    data.commandText = QStringLiteral("SELECT * FROM URUNLER");
    ASSERT_TRUE(data.open(nullptr));
    int labels = 0;
    RunHooks hooks;
    hooks.progress = [&](const RunProgress&) { ++labels; };
    // The preview stops once the stop callback sees two labels counted, which leaves the data set
    // after B2. The seen vector keeps the preview's A1 and B2 ahead of the print run's own A1, B2
    // and C3.
    PreviewLabels(*document, &data, hooks, [&] { return labels == 2; });
    printToPdf(*document, pdfIn(dir), &data);
    EXPECT_EQ(seen, (std::vector<QString>{"A1", "B2", "A1", "B2", "C3"}));

    {
        // A separately named connection drops the table while the data set is still open. The
        // inner scope destroys the QSqlDatabase before removeDatabase is called, which Qt requires
        // for a connection that is no longer in use.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dropper"));
        writer.setDatabaseName(db);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(QSqlQuery(writer).exec(QStringLiteral("DROP TABLE URUNLER")));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dropper"));
    // A second run on the same data set must throw a RunError whose message starts with
    // NoDataSourceMessage; reaching ADD_FAILURE means no error was raised.
    try {
        printToPdf(*document, pdfIn(dir), &data);
        ADD_FAILURE() << "the run went on without its table";
    } catch (const RunError& e) {
        EXPECT_TRUE(e.message.startsWith(QString::fromUtf16(NoDataSourceMessage))) << e.message.toStdString();
    }
}

// One data source: its connection string, the query to run on it, and a name for failure messages.
struct SourceRow {
    QString conString;
    QString query;
    const char* what;
};

// The same labels from every kind of source.
TEST(PrintRun, SameLabelsFromEverySource)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("urunler.sqlite"));
    const QString csv = dir.filePath(QStringLiteral("urunler.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("urunler.xlsx"));
    test::writeSqlite(db);
    test::writeCsv(csv);
    test::writeFile(xlsx, test::sampleXlsx());
    QDir(dir.path()).mkdir(QStringLiteral("dbase"));
    test::writeDbase(dir.filePath(QStringLiteral("dbase/URUNLER.dbf")));
    // An ODBC data source named KalvoraRun that points at the same SQLite file, so the DSN row
    // reads the same table through ODBC.
    test::writeOdbcDsn(dir.filePath(QStringLiteral("odbc.ini")), QStringLiteral("KalvoraRun"), db);
    const QString all = QStringLiteral("SELECT * FROM [URUNLER]");
    const SourceRow sources[] = {
        {QStringLiteral("Provider=SQLite;Data Source=%1").arg(db), all, "SQLite"},
        {QStringLiteral("Provider=Text;Data Source=%1;Separator=\";\"").arg(csv),
         QStringLiteral("SELECT * FROM [urunler.csv]"), "CSV"},
        {QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Extended Properties=Excel 12.0;Persist "
                        "Security Info=False")
             .arg(xlsx),
         QStringLiteral("SELECT * FROM [URUNLER$]"), ".xlsx"},
        {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=Excel 8.0;Persist "
                        "Security Info=False")
             .arg(QStringLiteral(KALVORA_SOURCE_DIR "/tests/data/fixtures/urunler.xls")),
         QStringLiteral("SELECT * FROM [URUNLER$]"), ".xls"},
        {QStringLiteral(
             "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Extended Properties=dBASE IV;Persist Security Info=False")
             .arg(dir.filePath(QStringLiteral("dbase"))),
         all, "dBase"},
        {QStringLiteral("Provider=MSDASQL.1;Data Source=KalvoraRun"), all, "ODBC DSN to SQLite"},
    };
    // Each label shows SAYAC, the record fields, FIYAT times 100 and TEKRAR plus 1. A1's TEKRAR of
    // 2 gives two labels ending in 3, and B2's 0 still gives one. The quotes in O'Neil and in the
    // C3 name must come back verbatim from every source.
    const std::vector<QString> expected{"1 A1 Elma 250 3", "1 A1 Elma 250 3", "2 B2 O'Neil 1025 1",
                                        "3 C3 x') OR (1=1 300 2"};
    for (const SourceRow& source : sources) {
        std::vector<QString> seen;
        auto document = test::makeDocument(
            {}, &seen,
            QStringLiteral(
                "SAYAC(1,1) & ' ' & DATA.KOD & ' ' & DATA.AD & ' ' & (DATA.FIYAT * 100) & ' ' & (DATA.TEKRAR + 1)"));
        document->Paper().EtiketTekrarAlani = QStringLiteral("TEKRAR");
        data::DataSet data;
        data.connectionString = source.conString;
        data.commandText = source.query;
        QString error;
        // The error text goes into the assertion message, so a source that cannot be opened names
        // its reason.
        ASSERT_TRUE(data.open(&error)) << source.what << ": " << error.toStdString();
        printToPdf(*document, pdfIn(dir), &data);
        EXPECT_EQ(seen, expected) << source.what;
    }
}

} // namespace
} // namespace kalvora::print
