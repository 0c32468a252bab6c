// Tesmar /hemen with barcode verification: a run of 30 labels whose record 17 holds a value
// EAN-13 cannot carry stops before that label's sheet with exit code 5.

#include "PdfPages.h"
#include "SqliteTable.h"
#include "TesmarRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// Records count from 1; BadRecord is the one whose value holds a letter.
constexpr int Records = 30;
constexpr int BadRecord = 17;

// 30 EAN-13 numbers (twelve digits, the symbology adds the check digit); record 17 has a letter.
void writeTable(const QString& path)
{
    // Values are 8690000000 plus the record number in two zero-padded digits, e.g. record 5 gives
    // 869000000005, twelve digits; record 17 holds 86900000A017, the same length but not all
    // digits.
    std::vector<QVariantList> rows;
    for (int i = 1; i <= Records; ++i)
        rows.push_back({i == BadRecord ? QStringLiteral("86900000A017")
                                       : QStringLiteral("8690000000%1").arg(i, 2, 10, QLatin1Char('0'))});
    test::writeSqliteTable(path, QStringLiteral("CREATE TABLE URUNLER (BARKOD TEXT)"),
                           QStringLiteral("INSERT INTO URUNLER VALUES (?)"), rows);
}

// One 60 x 30 mm label a sheet, an EAN-13 of the record's BARKOD over most of it.
void writeDesign(const QString& path)
{
    // A 60 x 30 mm page holding one 1 x 1 label, so each printed label is one PDF page; the EAN-13
    // block at (10, 3), 40 x 24 mm, takes its value from field BARKOD, not from fixed text.
    const QStringList lines = {"object BlockDocument: BlockDocument",
                               "  UnitType = Millimeter",
                               "  Paper.Width = 60",
                               "  Paper.Height = 30",
                               "  Paper.TamSayfaGenislik = 60",
                               "  Paper.TamSayfaYukseklik = 30",
                               "  Paper.EtiketSatir = 1",
                               "  Paper.EtiketSutun = 1",
                               "  Paper.ConString = 'Provider=SQLite;Data Source=urunler.sqlite;'",
                               "  Paper.DataKullan = True",
                               "  Paper.SQL.Strings = (",
                               "    'SELECT * FROM [URUNLER]')",
                               "  object Root",
                               "    object TYeniBarkod",
                               "      Left = 10",
                               "      Top = 3",
                               "      Width = 40",
                               "      Height = 24",
                               "      EkranVeri = False",
                               "      DataVeri = True",
                               "      DataVeriText = 'BARKOD'",
                               "      Tipi = tEAN13",
                               "    end",
                               "  end",
                               "end"};
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines are joined with CRLF, and the last line is ended as well.
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

struct PrintedRun {
    test::TesmarOutcome outcome;
    int pages = 0;
};

PrintedRun printRun(const QStringList& extra)
{
    // The folder and its files go away when printRun returns, so the PDF's pages are counted here
    // before that.
    QTemporaryDir dir;
    writeTable(dir.filePath(QStringLiteral("urunler.sqlite")));
    writeDesign(dir.filePath(QStringLiteral("etiket.bed")));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    PrintedRun run;
    run.outcome = test::runTesmar(
        QStringList{dir.filePath(QStringLiteral("etiket.bed")), QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf}
            + extra,
        dir.path());
    // A run that writes no PDF counts as zero pages.
    run.pages = QFile::exists(pdf) ? test::pdfPageCount(pdf) : 0;
    return run;
}

TEST(TesmarVerify, BadRecordStopsBeforeItsSheetWithExitCode5)
{
    const PrintedRun run = printRun({});
    EXPECT_EQ(run.outcome.exitCode, 5) << run.outcome.errors.toStdString();
    // The message names the block and the record, 17.
    EXPECT_TRUE(run.outcome.errors.contains(QStringLiteral("Barkod \"TYeniBarkod\", kayıt 17: ")))
        << run.outcome.errors.toStdString();
    // The sheets of records 1 to 16 are written and the run stops before the sheet of record 17,
    // so 16 pages.
    EXPECT_EQ(run.pages, BadRecord - 1);
}

TEST(TesmarVerify, NoVerifyPrintsEveryLabel)
{
    const PrintedRun run = printRun({QStringLiteral("--no-verify")});
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.errors.toStdString();
    // With --no-verify all 30 records print, record 17 included, and the run exits 0.
    EXPECT_EQ(run.pages, Records);
}

} // namespace
} // namespace kalvora::print
