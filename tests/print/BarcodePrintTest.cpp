/*
 * Prints three labels from a SQLite table through Tesmar into a PDF and reads them back. The table
 * and a text design are written into a temporary folder, Tesmar runs with "/hemen --pdf", and the
 * single page is rendered at 300 dpi. A window around each label's Code 128 and QR Code is cropped
 * and decoded with ZXing, and the decoded text must equal the row's data. The code and the
 * barcode's caption must also be found in the PDF's text.
 */
#include "RunFixtures.h"
#include "SqliteTable.h"
#include "TesmarRun.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QFile>

#include <gtest/gtest.h>

namespace kalvora::print {
namespace {

// 300 dpi is about 11.81 pixels per millimetre.
constexpr int Dpi = 300;

// One table row: the Code 128 data, the text shown as the code, and the GS1 text for the QR Code.
struct Row {
    QString barcode, code, gs1;
};

// Three rows fit on one 3 x 8 sheet, so every label lands on page one, in the first row.
const std::vector<Row> Rows = {
    {QStringLiteral("8690000000012"), QStringLiteral("STK-000001"), QStringLiteral("(01)08690000000012(21)1(10)A7")},
    {QStringLiteral("8690000000029"), QStringLiteral("STK-000002"), QStringLiteral("(01)08690000000029(21)2(10)B8")},
    {QStringLiteral("8690000000036"), QStringLiteral("STK-000003"), QStringLiteral("(01)08690000000036(21)3(10)C9")},
};

// The column names BARKOD, KOD and GS1 are the ones the design's DataVeriText values name.
void writeTable(const QString& path)
{
    std::vector<QVariantList> rows;
    for (const Row& row : Rows)
        rows.push_back({row.barcode, row.code, row.gs1});
    test::writeSqliteTable(path, QStringLiteral("CREATE TABLE ETIKETLER (BARKOD TEXT, KOD TEXT, GS1 TEXT)"),
                           QStringLiteral("INSERT INTO ETIKETLER VALUES (?, ?, ?)"), rows);
}

// One label of 63.5 x 33.9 mm per row on a 3 x 8 sheet: the code as text, a Code 128 of the
// barcode with its caption and a QR Code of the GS1 text, all from the data, each symbol's
// quiet zones clear of the other blocks.
void writeDesign(const QString& path)
{
    // The first label starts 7.21 mm from the left and 12.9 mm from the top, and labels are 2.54
    // mm apart across. Inside a label, the Code 128 block covers x 2.1 to 32.1 and y 14.8 to 31.7,
    // and the QR Code covers x 40.9 to 62.1 and y 4.9 to 26.1. The Data Source names the file
    // writeTable creates in the same folder.
    const QStringList lines = {"object BlockDocument: BlockDocument",
                               "  UnitType = Millimeter",
                               "  Paper.Width = 63.5",
                               "  Paper.Height = 33.9",
                               "  Paper.SolBosluk = 7.21",
                               "  Paper.UstBosluk = 12.9",
                               "  Paper.EtiketYatayAralik = 2.54",
                               "  Paper.TamSayfaGenislik = 210",
                               "  Paper.TamSayfaYukseklik = 297",
                               "  Paper.EtiketSatir = 8",
                               "  Paper.EtiketSutun = 3",
                               "  Paper.ConString = 'Provider=SQLite;Data Source=etiketler.sqlite;'",
                               "  Paper.DataKullan = True",
                               "  Paper.TableName = 'ETIKETLER'",
                               "  Paper.SQL.Strings = (",
                               "    'SELECT * FROM [ETIKETLER]')",
                               "  object Root",
                               "    object TextBlock",
                               "      Left = 2.1",
                               "      Top = 1.4",
                               "      Width = 30",
                               "      Height = 4.9",
                               "      Text = 'KOD'",
                               "      EkranVeri = False",
                               "      DataVeri = True",
                               "      DataVeriText = 'KOD'",
                               "      FontFamily = 'Liberation Sans'",
                               "      FontSize = 10",
                               "    end",
                               "    object TYeniBarkod",
                               "      Left = 2.1",
                               "      Top = 14.8",
                               "      Width = 30",
                               "      Height = 16.9",
                               "      EkranVeri = False",
                               "      DataVeri = True",
                               "      DataVeriText = 'BARKOD'",
                               "      Tipi = tCODE128",
                               "      YaziGoster = True",
                               "    end",
                               "    object TYeniQrcode",
                               "      Left = 40.9",
                               "      Top = 4.9",
                               "      Width = 21.2",
                               "      Height = 21.2",
                               "      EkranVeri = False",
                               "      DataVeri = True",
                               "      DataVeriText = 'GS1'",
                               "    end",
                               "  end",
                               "end"};
    QFile file(path);
    // A failed open ends only this helper; the test carries on and fails later at the run.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines are joined with CRLF, and one more CRLF ends the last line.
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

// Converts the window from millimetres to pixels. Label one's barcode window (7.21, 25.9, 42, 20)
// becomes about x 85, y 306, 496 x 236 pixels.
std::string read(const QImage& page, const QRectF& mm, ZXing::BarcodeFormat format)
{
    const QImage region = page.copy(QRectF(mm.topLeft() * Dpi / 25.4, mm.size() * Dpi / 25.4).toRect())
                              .convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(region.constBits(), region.width(), region.height(), ZXing::ImageFormat::Lum,
                                int(region.bytesPerLine()));
    // Only the named format is decoded; a failed read returns an empty string, so the comparison
    // shows what was expected.
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(format));
    return result.isValid() ? result.text() : std::string();
}

// The symbols of every label, printed into a PDF, read back from the page; the captions and
// texts stay text a PDF reader finds.
TEST(BarcodePrint, EveryLabelsSymbolsReadFromThePdf)
{
    QTemporaryDir dir;
    writeTable(dir.filePath(QStringLiteral("etiketler.sqlite")));
    writeDesign(dir.filePath(QStringLiteral("etiket.bed")));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // The design, "/hemen" and "--pdf" with the output path; the temporary folder goes as the
    // second argument.
    const test::TesmarOutcome outcome = test::runTesmar(
        {dir.filePath(QStringLiteral("etiket.bed")), QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf},
        dir.path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();

    // Three labels need a single page.
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    const QImage page = test::renderPdfPage(pdf, 1, Dpi);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // The label's left edge is 7.21 + i × 66.04 mm: 7.21, 73.25 and 139.29.
        const double left = 7.21 + double(i) * (63.5 + 2.54), top = 12.9;
        // The window runs 13 to 33 mm down the label and 0 to 42 mm across, so it holds the whole
        // Code 128 block.
        EXPECT_EQ(read(page, QRectF(left, top + 13, 42, 20), ZXing::BarcodeFormat::Code128),
                  Rows[i].barcode.toStdString())
            << "label " << i + 1;
        // The window runs 38 to 66 mm across and 1 to 29 mm down, enclosing the QR block at 40.9
        // to 62.1 and 4.9 to 26.1.
        EXPECT_EQ(read(page, QRectF(left + 38, top + 1, 28, 28), ZXing::BarcodeFormat::QRCode),
                  Rows[i].gs1.toStdString())
            << "label " << i + 1;
    }
    // The PDF's text must hold each code and each barcode; the barcode is there only if the
    // caption is drawn as text.
    const QString text = test::pdfText(pdf);
    for (const Row& row : Rows) {
        EXPECT_TRUE(text.contains(row.code)) << row.code.toStdString();
        EXPECT_TRUE(text.contains(row.barcode)) << "the caption is text: " << row.barcode.toStdString();
    }
}

} // namespace
} // namespace kalvora::print
