/*
 * Tests the print dialog Tyazdir, the PrintChoices it returns, and writeBackChoices, which stores
 * those choices into PaperOptions. It also runs ShowPrintDialog as a whole command. The dialog is
 * filled from the document's paper options and printer name. Spin boxes and clicks on the sheet
 * picture feed the choices. The ShowPrintDialog tests drive the modal dialog through whenModal and
 * then check the document and the calls made to the hooks.
 */
#include "designer/preview/PreviewControl.h"
#include "designer/preview/PreviewWindow.h"
#include "designer/printing/PrintChoices.h"
#include "designer/printing/PrintCommands.h"
#include "designer/printing/PrintDialog.h"
#include "print/PrinterBinding.h"
#include "surface/sheet/SheetPicture.h"

#include "PrintTestSupport.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

// The middle of a cell of the sheet picture as it lays the cells out.
QPoint cellCentre(const surface::TSayfaOzellikleri& picture, int row, int column)
{
    // The same layoutSheet call as the picture keeps the click inside the cell it hit-tests. Cells
    // are row-major and 1-based, so row 3, column 2 on two columns is index 5.
    const surface::SheetLayout layout = surface::layoutSheet(picture.grid(), picture.size());
    return layout.cells[std::size_t((row - 1) * layout.columns + column - 1)].center();
}

// The first name is selected when the design's printer is not in the list.
const QStringList Printers = {QStringLiteral("Etiketci"), QStringLiteral("PDF")};

std::unique_ptr<BlockDocument> dataBoundDocument()
{
    auto document = test::makeDocument(12);
    PaperOptions& paper = document->Paper();
    // This makes a data-bound design with two fields, a repeat field, a repeat count of 3 and a
    // start at row 2, column 2.
    paper.DataKullan = true;
    paper.Alanlar.lines = {QStringLiteral("KOD"), QStringLiteral("ADET")};
    paper.EtiketTekrarAlani = QStringLiteral("ADET");
    paper.EtiketTekrarSayisi = 3;
    paper.BaslangicSatir = 2;
    paper.BaslangicSutun = 2;
    return document;
}

TEST(PrintDialog, FilledFromTheDocument)
{
    auto document = dataBoundDocument();
    print::bindPrinterName(document->Paper(), QStringLiteral("PDF"));
    Tyazdir dialog(*document, Printers);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Yazdır-Önizleme"));
    EXPECT_EQ(dialog.selectedPrinter(), QStringLiteral("PDF")) << "the design's printer when listed";
    // The list holds an empty entry for "no repeat field", then KOD and ADET.
    EXPECT_EQ(dialog.repeatFieldList()->count(), 3) << "an empty entry, then the fields";
    EXPECT_EQ(dialog.repeatFieldList()->itemText(0), QString());
    EXPECT_EQ(dialog.repeatFieldList()->currentText(), QStringLiteral("ADET"));
    EXPECT_TRUE(dialog.repeatFieldList()->isEnabled()) << "data-bound design";
    EXPECT_FALSE(dialog.labelCountSpin()->isEnabled()) << "the data decides the count";
    EXPECT_EQ(dialog.repeatCountSpin()->value(), 3);
    EXPECT_EQ(dialog.sheetPicture()->BaslangicSatir(), 2);
    EXPECT_EQ(dialog.sheetPicture()->BaslangicSutun(), 2);
    EXPECT_EQ(dialog.sheetPicture()->Tipi(), surface::TSekilType::stKoseli);
}

TEST(PrintDialog, WithoutDataTheCountIsOpenAndTheFieldListClosed)
{
    auto document = test::makeDocument(7);
    print::bindPrinterName(document->Paper(), QStringLiteral("Yok"));
    Tyazdir dialog(*document, Printers);
    EXPECT_EQ(dialog.selectedPrinter(), QStringLiteral("Etiketci")) << "an unlisted printer selects the first";
    EXPECT_TRUE(dialog.labelCountSpin()->isEnabled());
    EXPECT_EQ(dialog.labelCountSpin()->value(), 7);
    EXPECT_FALSE(dialog.repeatFieldList()->isEnabled());
    EXPECT_EQ(dialog.repeatFieldList()->currentIndex(), 0) << "no repeat field: the empty entry";
}

TEST(PrintDialog, SpinsAndClicksReachTheChoices)
{
    auto document = test::makeDocument(7);
    Tyazdir dialog(*document, Printers);
    // A spin change reaches the picture immediately, so its counts match before any click.
    dialog.labelCountSpin()->setValue(25);
    dialog.repeatCountSpin()->setValue(4);
    EXPECT_EQ(dialog.sheetPicture()->EtiketSayisi(), 25) << "a spin change reaches the picture at once";
    EXPECT_EQ(dialog.sheetPicture()->TekrarSayisi(), 4);
    // A click on cell (3, 2) moves the start row and column.
    QTest::mouseClick(dialog.sheetPicture(), Qt::LeftButton, {}, cellCentre(*dialog.sheetPicture(), 3, 2));
    dialog.printerList()->setCurrentIndex(1);
    const PrintChoices c = dialog.choices();
    EXPECT_EQ(c.startRow, 3);
    EXPECT_EQ(c.startColumn, 2);
    EXPECT_EQ(c.labelCount, 25);
    // labelCount comes from the spin box and pictureLabelCount from the picture; here both are 25.
    EXPECT_EQ(c.pictureLabelCount, 25);
    EXPECT_EQ(c.pictureRepeatCount, 4);
    EXPECT_EQ(c.printer, QStringLiteral("PDF"));
    EXPECT_EQ(c.repeatField, QString());
}

TEST(PrintChoices, WrittenBackWithThePictureLast)
{
    auto document = test::makeDocument(1);
    PaperOptions& paper = document->Paper();
    PrintChoices c;
    c.startRow = 4;
    c.startColumn = 2;
    c.labelCount = 10;
    c.pictureLabelCount = 30; // the spin and the picture disagree: the picture is written later
    c.pictureRepeatCount = 5;
    c.printer = QStringLiteral("PDF");
    c.repeatField = QStringLiteral("ADET");
    // The picture's count is written after labelCount, so EtiketSayisi ends up 30, not 10.
    writeBackChoices(paper, c);
    EXPECT_EQ(paper.BaslangicSatir, 4);
    EXPECT_EQ(paper.BaslangicSutun, 2);
    EXPECT_EQ(paper.EtiketSayisi, 30);
    EXPECT_EQ(paper.EtiketTekrarSayisi, 5);
    EXPECT_EQ(paper.EtiketTekrarAlani, QStringLiteral("ADET"));
    EXPECT_EQ(paper.YaziciAdi(), QStringLiteral("PDF"));
    c.printer = QStringLiteral("Olmayan Yazici");
    // A name that is not a known printer is stored as print::VirtualPrinter.
    writeBackChoices(paper, c);
    EXPECT_EQ(paper.YaziciAdi(), QString::fromUtf16(print::VirtualPrinter)) << "a name that is no printer";
}

TEST(PrintChoices, PrinterStatusText)
{
    auto document = test::makeDocument(1);
    PaperOptions& paper = document->Paper();
    print::bindPrinterName(paper, QStringLiteral("PDF"));
    paper.setDpiX(300);
    paper.setDpiY(600);
    // The status text shows the printer name with its horizontal and vertical dpi.
    EXPECT_EQ(printerStatusText(paper), QStringLiteral("Yazıcı: PDF (300x600)"));
}

// The whole command: the dialog shown modally, driven by what a user would press.
TEST(ShowPrintDialog, CancelLeavesTheDocumentAsItWas)
{
    auto document = dataBoundDocument();
    // This runs once the dialog is modal: it changes values, then cancels.
    test::whenModal<Tyazdir>([](Tyazdir& dialog) {
        dialog.repeatCountSpin()->setValue(9);
        QTest::mouseClick(dialog.sheetPicture(), Qt::LeftButton, {}, cellCentre(*dialog.sheetPicture(), 3, 2));
        dialog.cancelButton()->click();
    });
    QString status;
    int repaints = 0;
    PrintCommandHooks hooks;
    hooks.showStatus = [&](const QString& s) { status = s; };
    hooks.repaint = [&] { ++repaints; };
    EXPECT_FALSE(ShowPrintDialog(*document, nullptr, hooks));
    // The values from dataBoundDocument survive even though the dialog changed them before Cancel.
    EXPECT_EQ(document->Paper().EtiketTekrarSayisi, 3);
    EXPECT_EQ(document->Paper().BaslangicSatir, 2);
    // Even on Cancel the printer status is shown and one repaint is requested.
    EXPECT_TRUE(status.startsWith(QStringLiteral("Yazıcı: "))) << status.toStdString();
    EXPECT_EQ(repaints, 1);
}

TEST(ShowPrintDialog, PreviewWritesTheChoicesBackThenShowsThePages)
{
    auto document = test::makeDocument(3);
    test::whenModal<Tyazdir>([](Tyazdir& dialog) {
        dialog.labelCountSpin()->setValue(13);
        QTest::mouseClick(dialog.sheetPicture(), Qt::LeftButton, {}, cellCentre(*dialog.sheetPicture(), 1, 1));
        dialog.printerList()->setCurrentText(QStringLiteral("PDF"));
        // The preview's handler is registered inside the dialog's handler, before the click that
        // opens the preview.
        test::whenModal<Tonizleme>([](Tonizleme& preview) {
            // 13 labels from (1, 1) on a 12-cell sheet need two pages.
            EXPECT_EQ(preview.preview()->pageCount(), 2) << "13 labels from (1, 1) on 6 x 2";
            preview.accept();
        });
        dialog.previewButton()->click();
    });
    std::vector<bool> editorStates;
    PrintCommandHooks hooks;
    hooks.setEditorEnabled = [&](bool on) { editorStates.push_back(on); };
    EXPECT_TRUE(ShowPrintDialog(*document, nullptr, hooks));
    const PaperOptions& paper = document->Paper();
    EXPECT_EQ(paper.EtiketSayisi, 13);
    EXPECT_EQ(paper.BaslangicSatir, 1);
    EXPECT_EQ(paper.YaziciAdi(), QStringLiteral("PDF"));
    // After the preview, PrintMode is back at 0, so the design shows its own content.
    EXPECT_EQ(paper.PrintMode, 0) << "design content again after the preview";
    // The editor is disabled while the dialog and preview are up, and re-enabled after.
    EXPECT_EQ(editorStates, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace kalvora::app
