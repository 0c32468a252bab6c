/*
 * Runs the Tesmar program on a saved data-bound design and checks what it prints by reading
 * pixels. writeDesign saves the design and its SQLite table into a temporary folder, and runTesmar
 * starts the program with command-line options. expectFourLabels then renders page 1 and probes
 * the centre of each cell. The runs cover /hemen to a PDF, preview to a PDF, an unreachable
 * database, and printing through a CUPS queue.
 */
#include "TesmarRun.h"
#include "CupsPdfQueue.h"
#include "RunFixtures.h"

#include "model/fileformat/DesignFile.h"
#include "data/support/SampleData.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// 127 dpi is exactly 5 pixels a millimetre, so millimetre probe points fall on whole pixels.
constexpr int Dpi = 127;

using Outcome = test::TesmarOutcome;
using test::runTesmar;

// A data-bound design beside its SQLite database: a black rectangle over every label, records
// repeated by field TEKRAR (2, 0, 1: four labels) on a 2 x 6 sheet with 10 mm margins.
QString writeDesign(const QTemporaryDir& dir, const QString& conString, const QString& printer = {})
{
    test::writeSqlite(dir.filePath(QStringLiteral("urunler.sqlite")));
    // Rows 6, columns 2, 80 x 40 mm labels, 5 mm gaps and 10 mm margins: cells step 85 mm across
    // and 45 mm down.
    auto document = test::makeBlackLabelDocument({6, 2, 80, 40, 5, 10});
    PaperOptions& paper = document->Paper();
    paper.ConString = conString;
    paper.SQL.lines = QStringList{QStringLiteral("SELECT * FROM [URUNLER]")};
    paper.DataKullan = true;
    paper.EtiketTekrarAlani = QStringLiteral("TEKRAR");
    if (!printer.isEmpty())
        paper.setYaziciAdi(printer);
    const QString path = dir.filePath(QStringLiteral("etiket.bed"));
    QString error;
    EXPECT_TRUE(fileformat::SaveToTextFile(*document, path, &error)) << error.toStdString();
    return path;
}

// The four labels of the design in cells (1,1), (1,2), (2,1), (2,2) of the first sheet.
void expectFourLabels(const QString& pdf, double tolerance = 0)
{
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    const QImage image = test::renderPdfPage(pdf, 1, Dpi);
    // Probes each cell's centre, e.g. cell (2,2) at x 10 + 85 + 40 = 135, y 10 + 45 + 20 = 75; the
    // four labels fill rows 1 and 2, so row 3 must stay light.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 2; ++column)
            EXPECT_EQ(test::darkAt(image, Dpi, 10 + (column - 1) * 85 + 40 + tolerance, 10 + (row - 1) * 45 + 20),
                      row < 3)
                << "cell " << row << "," << column;
}

TEST(TesmarPrint, HemenWritesTheDataBoundRunToPdf)
{
    QTemporaryDir dir;
    const QString design = writeDesign(dir, QStringLiteral("Provider=SQLite;Data Source=urunler.sqlite;"));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The working folder is the system temp folder, not dir, so the relative Data Source is found
    // beside the design.
    const Outcome outcome =
        runTesmar({design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf}, QDir::tempPath());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    expectFourLabels(pdf);
}

TEST(TesmarPrint, PreviewPdfHasTheSamePages)
{
    QTemporaryDir dir;
    const QString design = writeDesign(dir, QStringLiteral("Provider=SQLite;Data Source=urunler.sqlite;"));
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    const Outcome outcome = runTesmar({design, QStringLiteral("--preview-pdf"), pdf}, dir.path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    expectFourLabels(pdf);
}

TEST(TesmarPrint, UnreachableDataSourceExitsWithThree)
{
    QTemporaryDir dir;
    // yok.sqlite is never written, so the connection fails.
    const QString design = writeDesign(dir, QStringLiteral("Provider=SQLite;Data Source=yok.sqlite;"));
    const Outcome outcome = runTesmar(
        {design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("x.pdf"))}, dir.path());
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("Veritabanına Ulaşılamadı !"))) << outcome.errors.toStdString();
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("yok.sqlite"))) << "the driver's message follows";
    // The run stops at the database with exit code 3, and no PDF file is left behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.pdf")))) << "nothing is printed";
}

// /hemen without --pdf prints on the design's printer: the CUPS queue "PDF".
TEST(TesmarPrint, HemenPrintsThroughTheCupsQueue)
{
    // Without a cups-pdf queue this test fails rather than being skipped.
    ASSERT_FALSE(test::cupsPdfFolder().isEmpty()) << "CUPS with cups-pdf is needed (scripts/cups-pdf-queue.sh)";
    QTemporaryDir dir;
    const QString design =
        writeDesign(dir, QStringLiteral("Provider=SQLite;Data Source=urunler.sqlite;"), QStringLiteral("PDF"));
    const QString output = dir.filePath(QStringLiteral("kuyruk.pdf"));
    Outcome outcome;
    // The run happens inside the helper's callback, which lets the helper gather the queue's PDF
    // into output; outcome is filled by reference for the checks that follow.
    ASSERT_TRUE(test::printThroughCupsPdf(
        QStringLiteral("Kalvorav5"),
        [&] {
            // No --pdf here, so the job goes to the printer named in the design, "PDF".
            outcome = runTesmar({design, QStringLiteral("/hemen")}, dir.path());
        },
        output));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    expectFourLabels(output);
}

} // namespace
} // namespace kalvora::print
