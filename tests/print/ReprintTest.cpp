/*
 * Runs the Tesmar program as a separate process through the test helpers. A /hemen run prints a
 * counter design to PDF, --print-log lists the logged runs as fields, and --reprint with an
 * optional --labels range prints part or all of a logged run again. Reprinted PDFs are checked
 * against the original by their label text and by decoding the Code 128 symbol in each sheet cell.
 * Each test has its own LogHome, so run numbers start at 1, and the last test points the log at a
 * PostgreSQL server shared by two processes running at once.
 */
#include "LogFixtures.h"
#include "PdfPages.h"
#include "TesmarRun.h"

#include "data/support/PostgresServer.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

constexpr int Dpi = 300;

using test::Columns, test::LabelHeight, test::LabelWidth, test::Margin;
using test::runTesmar;

// The Code 128 symbol in sheet cell `cell` (0-based, row by row) of a page rendered at `dpi`.
inline std::string symbolInCell(const QImage& page, int dpi, int cell)
{
    // Cells are numbered row by row from 0 and placed at whole label sizes from the margin, with
    // no gap, so cell Columns + 1 is row 2, column 2.
    const double left = Margin + (cell % Columns) * LabelWidth, top = Margin + (cell / Columns) * LabelHeight;
    // The decode window starts 7 mm below the cell's top and is 10 mm narrower and 6 mm shorter
    // than the label.
    const QRectF mm(left, top + 7, LabelWidth - 10, LabelHeight - 6);
    // Millimetres become pixels through dpi / 25.4. The crop is converted to 8-bit grey because
    // the view below reads one luminance byte per pixel.
    const QImage region = page.copy(QRectF(mm.topLeft() * dpi / 25.4, mm.size() * dpi / 25.4).toRect())
                              .convertToFormat(QImage::Format_Grayscale8);
    // bytesPerLine is passed as the row stride, since QImage rows can be padded beyond the width.
    const ZXing::ImageView view(region.constBits(), region.width(), region.height(), ZXing::ImageFormat::Lum,
                                int(region.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::Code128));
    // No readable symbol gives an empty string, which is how the tests check that a cell is empty.
    return result.isValid() ? result.text() : std::string();
}

QString hemen(const QString& design, const QString& pdf)
{
    // Returns the error output so callers can look for warnings; a non-zero exit code is recorded
    // as a failure but does not stop the caller.
    const test::TesmarOutcome outcome = runTesmar({design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    return outcome.errors;
}

std::vector<QStringList> printLog()
{
    const test::TesmarOutcome outcome = runTesmar({QStringLiteral("--print-log")});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    // Each entry is one logged run split into fields. The tests read field 0 as the run number, 2
    // as the design path, 3 as the label count and 4 as the status; field 5, present for reprints,
    // says what was reprinted.
    return test::logLines(outcome.output);
}

test::TesmarOutcome reprint(const QString& run, const QString& labels, const QString& pdf)
{
    QStringList arguments{QStringLiteral("--reprint"), run, QStringLiteral("--pdf"), pdf};
    // Without a range, --labels is left out and the whole run is printed again.
    if (!labels.isEmpty())
        arguments << QStringLiteral("--labels") << labels;
    return runTesmar(arguments);
}

// A 30-label run over 15 records, then labels 12-14 again: the same records, the same counters,
// the same symbols, and nothing else.
TEST(Reprint, LabelRangeOfADataBoundRunPrintsTheSameLabels)
{
    test::LogHome home;
    QTemporaryDir dir;
    // The counter design gives two labels per record, so 15 records give the 30 labels checked
    // below.
    const QString design = test::writeCounterDesign(dir.path(), 15);
    const QString original = dir.filePath(QStringLiteral("ilk.pdf"));
    hemen(design, original);
    QStringList expected;
    for (int n = 1; n <= 30; ++n)
        expected << test::labelText(n);
    QStringList printed = test::labelTexts(test::pdfText(original));
    // Both lists are sorted, so only the set of labels is compared, not the order in which the PDF
    // text comes out.
    printed.sort();
    expected.sort();
    ASSERT_EQ(printed, expected) << "the first run: every label with its counters";

    const auto runs = printLog();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_GE(runs[0].size(), 5);
    EXPECT_EQ(runs[0][2], QFileInfo(design).absoluteFilePath());
    EXPECT_EQ(runs[0][3], QStringLiteral("30"));
    EXPECT_EQ(runs[0][4], QStringLiteral("tamamlandı"));

    const QString again = dir.filePath(QStringLiteral("tekrar.pdf"));
    const test::TesmarOutcome outcome = reprint(runs[0][0], QStringLiteral("12-14"), again);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    // The design file is untouched since the first run, so no Uyarı text may appear in the error
    // output.
    EXPECT_FALSE(outcome.errors.contains(QStringLiteral("Uyarı")))
        << "no warning for an unchanged design: " << outcome.errors.toStdString();
    ASSERT_EQ(test::pdfPageCount(again), 1);
    EXPECT_EQ(test::labelTexts(test::pdfText(again)),
              (QStringList{test::labelText(12), test::labelText(13), test::labelText(14)}));

    const QImage first = test::renderPdfPage(original, 1, Dpi);
    const QImage reprinted = test::renderPdfPage(again, 1, Dpi);
    for (int i = 0; i < 3; ++i) {
        const int n = 12 + i;
        // Label n sits in cell n - 1 of the original, while the reprint places its labels from
        // cell 0, so label 12 is read from cell 11 of the original and cell 0 of the reprint.
        EXPECT_EQ(symbolInCell(first, Dpi, n - 1), test::labelSymbol(n).toStdString()) << "original " << n;
        EXPECT_EQ(symbolInCell(reprinted, Dpi, i), test::labelSymbol(n).toStdString()) << "reprint " << n;
    }
    EXPECT_EQ(symbolInCell(reprinted, Dpi, 3), std::string()) << "the fourth cell stays empty";

    const auto after = printLog();
    // The reprint is logged as a second run, with a sixth field naming the source run and the
    // range.
    ASSERT_EQ(after.size(), 2u);
    ASSERT_EQ(after[1].size(), 6);
    EXPECT_EQ(after[1][3], QStringLiteral("3"));
    EXPECT_EQ(after[1][4], QStringLiteral("tamamlandı"));
    EXPECT_EQ(after[1][5], QStringLiteral("%1 numaralı baskının 12-14 etiketleri").arg(runs[0][0]));
}

// Label 2 of that reprint is label 13 of the first run.
TEST(Reprint, AReprintOfAReprintKeepsTheFirstRunsCounters)
{
    test::LogHome home;
    QTemporaryDir dir;
    const QString design = test::writeCounterDesign(dir.path(), 5);
    hemen(design, dir.filePath(QStringLiteral("ilk.pdf")));
    // Run 2 is a reprint of labels 6-9 of run 1, so its second label is label 7 of run 1; the
    // counters follow the first run, not the reprint.
    ASSERT_EQ(reprint(QStringLiteral("1"), QStringLiteral("6-9"), dir.filePath(QStringLiteral("a.pdf"))).exitCode, 0);
    const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
    const test::TesmarOutcome outcome = reprint(QStringLiteral("2"), QStringLiteral("2-2"), pdf);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_EQ(test::labelTexts(test::pdfText(pdf)), QStringList{test::labelText(7)});
}

TEST(Reprint, ChangedDesignWarnsAndStillPrints)
{
    test::LogHome home;
    QTemporaryDir dir;
    const QString design = test::writeCounterDesign(dir.path(), 3);
    hemen(design, dir.filePath(QStringLiteral("ilk.pdf")));
    QFile file(design);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Appending a line ending changes the file's SHA-256 but not its labels, so the reprint must
    // warn and still print.
    file.write("\r\n");
    file.close();
    const QString pdf = dir.filePath(QStringLiteral("tekrar.pdf"));
    const test::TesmarOutcome outcome = reprint(QStringLiteral("1"), {}, pdf);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("'%1' tasarımı bu baskıdan sonra değişti").arg(design)))
        << outcome.errors.toStdString();
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("SHA-256"))) << outcome.errors.toStdString();
    // No range was given, so all 3 records x 2 = 6 labels print again.
    EXPECT_EQ(test::labelTexts(test::pdfText(pdf)).size(), 6) << "the whole run again";
}

TEST(Reprint, RangeOutsideTheRunIsRefused)
{
    test::LogHome home;
    QTemporaryDir dir;
    hemen(test::writeCounterDesign(dir.path(), 2), dir.filePath(QStringLiteral("ilk.pdf")));
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    // Two records give labels 1-4, so 3-5 runs past the end; the command exits with 1 and writes
    // no PDF.
    const test::TesmarOutcome outcome = reprint(QStringLiteral("1"), QStringLiteral("3-5"), pdf);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("Etiket aralığı 3-5 geçersiz; bu baskıda 1-4 etiket var")))
        << outcome.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(reprint(QStringLiteral("7"), {}, pdf).exitCode, 1) << "no run 7";
}

// Two designers print at the same moment into one log on a PostgreSQL server.
TEST(Reprint, SharedLogOnPostgresHoldsBothConcurrentRuns)
{
    test::LogHome home;
    test::PostgresServer server;
    ASSERT_TRUE(server.started()) << "PostgreSQL is needed (tests/frontend/postgres-server.sh)";
    {
        QSettings settings(QDir(home.path()).filePath(QStringLiteral("config/Kalvora/ayarlar.ini")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("BaskiGecmisi/Sunucu"), server.connectionString());
    }
    QTemporaryDir dir;
    const QString design = test::writeCounterDesign(dir.path(), 15);
    std::vector<std::unique_ptr<QProcess>> designers;
    // Both processes are started before either is waited for, so their runs overlap in the shared
    // log, and neither has DISPLAY in its environment.
    for (int i = 0; i < 2; ++i) {
        auto& process = designers.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        process->setProcessEnvironment(env);
        process->start(
            QStringLiteral(KALVORA_BINARY_DIR "/bin/Tesmar"),
            {design, QStringLiteral("/hemen"), QStringLiteral("--pdf"), dir.filePath(QStringLiteral("%1.pdf").arg(i))});
    }
    for (auto& process : designers) {
        // Each process gets up to 120 s, and on a bad exit code its error output goes into the
        // message.
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    // With a server configured, no local SQLite log file is created under the home directory.
    EXPECT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("data/Kalvora/baski-gecmisi.sqlite"))))
        << "the local log stays unused";
    const auto runs = printLog();
    ASSERT_EQ(runs.size(), 2u);
    for (const QStringList& run : runs) {
        ASSERT_GE(run.size(), 5);
        EXPECT_EQ(run[3], QStringLiteral("30"));
        EXPECT_EQ(run[4], QStringLiteral("tamamlandı"));
    }
    const QString pdf = dir.filePath(QStringLiteral("tekrar.pdf"));
    // Reprints the last label of the second logged run, read back through the shared log.
    ASSERT_EQ(reprint(runs[1][0], QStringLiteral("30-30"), pdf).exitCode, 0);
    EXPECT_EQ(test::labelTexts(test::pdfText(pdf)), QStringList{test::labelText(30)});
}

} // namespace
} // namespace kalvora::print
