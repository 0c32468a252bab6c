#include "ConfigHome.h"
#include "CupsPdfQueue.h"
#include "RunFixtures.h"
#include "TesmarRun.h"

#include "model/fileformat/DesignFile.h"
#include "print/PrinterCalibration.h"
#include "print/UserSettingsFile.h"

#include "TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

constexpr int Dpi = 508;          // 20 pixels a millimetre
constexpr double Tolerance = 0.1; // millimetres: a pixel of rounding, and a pixel of the renderer's snapping

using test::runTesmar;

// Stores the calibration of a queue in the user's settings, where Tesmar reads it.
void calibrate(const QString& queue, const PrinterCalibration& calibration)
{
    writePrinterCalibration(userSettingsFile(), queue, calibration);
}

// A design of four black 80 x 40 mm labels on a 2 x 2 sheet with 10 mm margins and 5 mm gaps:
// the labels' edges lie at 10, 90, 95 and 175 mm across and 10, 50, 55 and 95 mm down.
QString writeDesign(const QTemporaryDir& dir, const QString& printer = {})
{
    auto document = test::makeBlackLabelDocument({2, 2, 80, 40, 5, 10});
    document->Paper().EtiketSayisi = 4;
    if (!printer.isEmpty())
        document->Paper().setYaziciAdi(printer);
    const QString path = dir.filePath(QStringLiteral("etiket.bed"));
    QString error;
    EXPECT_TRUE(fileformat::SaveToTextFile(*document, path, &error)) << error.toStdString();
    return path;
}

using test::Span;

std::vector<Span> darkSpans(const QImage& page, bool across, double at, double from, double to)
{
    return test::darkSpans(page, Dpi, across, at, from, to);
}

void expectSpans(const std::vector<Span>& actual, const std::vector<Span>& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, Tolerance) << what << " " << i << " starts";
        EXPECT_NEAR(actual[i].second, expected[i].second, Tolerance) << what << " " << i << " ends";
    }
}

// The four labels of writeDesign where `c` puts them: across the first row and down the first
// column, through the labels' middles.
void expectLabels(const QString& pdf, const PrinterCalibration& c)
{
    ASSERT_EQ(test::pdfPageCount(pdf), 1) << pdf.toStdString();
    const QImage page = test::renderPdfPage(pdf, 1, Dpi);
    auto x = [&](double mm) { return c.scaleX * mm + c.offsetX; };
    auto y = [&](double mm) { return c.scaleY * mm + c.offsetY; };
    expectSpans(darkSpans(page, true, y(30), 2, 200), {{x(10), x(90)}, {x(95), x(175)}}, "across");
    expectSpans(darkSpans(page, false, x(50), 2, 120), {{y(10), y(50)}, {y(55), y(95)}}, "down");
}

struct CalibrationCase {
    const char* name;
    PrinterCalibration calibration;
};

void PrintTo(const CalibrationCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalibratedRun : public testing::TestWithParam<CalibrationCase> {};

// "/hemen --pdf" prints through the built-in printer "PDF", calibrated as that queue.
TEST_P(CalibratedRun, MovesEveryLabel)
{
    test::ConfigHome config;
    calibrate(QStringLiteral("PDF"), GetParam().calibration);
    calibrate(QStringLiteral("BaskaYazici"), {9, 9, 1.2, 1.2});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("baski.pdf"));
    const auto outcome = runTesmar({writeDesign(dir), QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    expectLabels(pdf, GetParam().calibration);
}

INSTANTIATE_TEST_SUITE_P(Queue, CalibratedRun,
                         testing::Values(CalibrationCase{"None", {}},
                                         CalibrationCase{"OffsetsOfTheIssue", {1.5, -0.7, 1, 1}},
                                         CalibrationCase{"ScalesAboutThePageOrigin", {0, 0, 1.02, 0.98}},
                                         CalibrationCase{"Both", {-2, 3, 1.01, 0.99}}),
                         [](const testing::TestParamInfo<CalibrationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Calibration, LeavesThePreviewWhereItWas)
{
    test::ConfigHome config;
    calibrate(QStringLiteral("PDF"), {1.5, -0.7, 1.02, 0.98});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("onizleme.pdf"));
    const auto outcome = runTesmar({writeDesign(dir, QStringLiteral("PDF")), QStringLiteral("--preview-pdf"), pdf});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    expectLabels(pdf, {});
}

// The page size pdfinfo reports, in millimetres.
QSizeF pdfPageSize(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * 25.4 / 72 : QSizeF();
}

// Each cross of the calibration page where it belongs: its upright read across the page
// 2.5 mm above the centre, its bar read down the page 2.5 mm left of it.
void expectCrosses(const QString& pdf)
{
    ASSERT_EQ(test::pdfPageCount(pdf), 1) << pdf.toStdString();
    const QSizeF size = pdfPageSize(pdf);
    const QImage page = test::renderPdfPage(pdf, 1, Dpi);
    const double w = size.width(), h = size.height();
    for (const QPointF centre :
         {QPointF(10, 10), QPointF(w - 10, 10), QPointF(10, h - 10), QPointF(w - 10, h - 10), QPointF(w / 2, h / 2)}) {
        const std::string where = QStringLiteral("(%1, %2)").arg(centre.x()).arg(centre.y()).toStdString();
        const auto upright = darkSpans(page, true, centre.y() - 2.5, centre.x() - 3, centre.x() + 3);
        const auto bar = darkSpans(page, false, centre.x() - 2.5, centre.y() - 3, centre.y() + 3);
        ASSERT_EQ(upright.size(), 1u) << where;
        ASSERT_EQ(bar.size(), 1u) << where;
        EXPECT_NEAR((upright[0].first + upright[0].second) / 2, centre.x(), Tolerance) << where;
        EXPECT_NEAR((bar[0].first + bar[0].second) / 2, centre.y(), Tolerance) << where;
    }
}

// The page shows the error itself: the printer's calibration is not applied to it.
TEST(CalibrationPage, CrossesAtTheirPositionsInAPdf)
{
    test::ConfigHome config;
    calibrate(QStringLiteral("PDF"), {1.5, -0.7, 1.02, 0.98});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kalibrasyon.pdf"));
    const auto outcome =
        runTesmar({QStringLiteral("--calibration-page"), QStringLiteral("PDF"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    EXPECT_NEAR(pdfPageSize(pdf).width(), 210, 0.1) << "A4";
    expectCrosses(pdf);
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Kalibrasyon Sayfası"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Yazıcı: PDF")));
}

TEST(CalibrationPage, AnUnknownPrinterFails)
{
    const auto outcome = runTesmar({QStringLiteral("--calibration-page"), QStringLiteral("YokBoyleYazici")});
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_EQ(outcome.errors, QStringLiteral("Yazdırma başlatılamadı: YokBoyleYazici\n"));
}

// Tesmar's job through the CUPS queue "PDF", as the queue wrote it under the job's title,
// copied into `dir`.
QString printedThroughCups(const QString& title, const QStringList& arguments, const QTemporaryDir& dir)
{
    EXPECT_FALSE(test::cupsPdfFolder().isEmpty()) << "CUPS with cups-pdf is needed (scripts/cups-pdf-queue.sh)";
    const QString copy = dir.filePath(QStringLiteral("kuyruk-%1.pdf").arg(QDir(dir.path()).count()));
    test::TesmarOutcome outcome;
    EXPECT_TRUE(test::printThroughCupsPdf(
        title, [&] { outcome = runTesmar(arguments); }, copy));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    return copy;
}

TEST(CalibrationPage, CrossesAtTheirPositionsThroughTheCupsQueue)
{
    QTemporaryDir dir;
    expectCrosses(printedThroughCups(QStringLiteral("Kalibrasyon"),
                                     {QStringLiteral("--calibration-page"), QStringLiteral("PDF")}, dir));
}

// Through the real queue the labels move by the queue's offsets against an uncalibrated run.
TEST(Calibration, MovesWhatTheCupsQueuePrints)
{
    test::ConfigHome config;
    QTemporaryDir dir;
    const QStringList arguments = {writeDesign(dir, QStringLiteral("PDF")), QStringLiteral("/hemen")};
    const QImage before = test::renderPdfPage(printedThroughCups(QStringLiteral("Kalvorav5"), arguments, dir), 1, Dpi);
    calibrate(QStringLiteral("PDF"), {1.5, -0.7, 1, 1});
    const QImage after = test::renderPdfPage(printedThroughCups(QStringLiteral("Kalvorav5"), arguments, dir), 1, Dpi);
    const auto across = darkSpans(before, true, 30, 2, 200);
    const auto down = darkSpans(before, false, 50, 2, 120);
    ASSERT_EQ(across.size(), 2u);
    ASSERT_EQ(down.size(), 2u);
    expectSpans(darkSpans(after, true, 30 - 0.7, 2, 200),
                {{across[0].first + 1.5, across[0].second + 1.5}, {across[1].first + 1.5, across[1].second + 1.5}},
                "across");
    expectSpans(darkSpans(after, false, 50 + 1.5, 2, 120),
                {{down[0].first - 0.7, down[0].second - 0.7}, {down[1].first - 0.7, down[1].second - 0.7}}, "down");
}

} // namespace
} // namespace kalvora::print
