// The new-label command through the main window's "Yeni" entry and the real wizard: a catalogue
// stock, the custom sheet's spins and an existing design end up in the saved design, and the
// new label printed over a full sheet puts each label where the catalogue says.

#include "PdfPages.h"
#include "ShellTestSupport.h"
#include "designer/mainwindow/ModalDriver.h"
#include "TesmarRun.h"
#include "designer/SavedPaper.h"
#include "designer/mainwindow/LabelPreview.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/newlabel/CustomSheetPage.h"
#include "designer/newlabel/NewLabelWizard.h"
#include "designer/newlabel/PrinterPage.h"
#include "designer/newlabel/StartPage.h"
#include "designer/newlabel/StockPage.h"
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "print/PrinterBinding.h"
#include "surface/sheet/SheetPicture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;
using kalvora::testing::savedPaperReal;
using kalvora::testing::savedPaperWord;

namespace {

using Drive = std::function<void(Tyeni_etiket_sihirbazi&)>;

class NewLabelWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The catalogue beside the program, where the window looks for it.
        QDir().mkpath(shell.environment.executableFolder);
        // QFile::copy does not overwrite, so the copy is skipped when a catalogue with this name
        // is already there.
        QFile::copy(QStringLiteral(KALVORA_BINARY_DIR "/bin/etiket-katalog.sqlite"),
                    QDir(shell.environment.executableFolder).filePath(QStringLiteral("etiket-katalog.sqlite")));
        ShellPrompts prompts = answers.prompts();
        // The real wizard replaces the scripted answer for this one prompt, so the tests drive its
        // pages through whenModal.
        prompts.newLabelWizard = runNewLabelWizard;
        window = std::make_unique<TForm1>(shell.environment, prompts);
    }

    // "Yeni" from the menu; `drive` works the wizard as soon as it shows.
    void newLabelThrough(const Drive& drive)
    {
        // This is set up before the trigger, because the wizard runs modally and the trigger
        // returns only after `drive` has closed it.
        whenModal<Tyeni_etiket_sihirbazi>(drive, [] { ADD_FAILURE() << "the wizard is not shown"; });
        window->actions().yeni->trigger();
    }

    // The new label saved under a name of the test, as the user's file holds it.
    QByteArray savedText()
    {
        // A new label has no file name, so saving asks for one and the scripted answer gives this
        // path; the file is then read back from the same path.
        answers.savePath = QDir(shell.dir.path()).filePath(QStringLiteral("yeni.bed"));
        EXPECT_TRUE(window->saveDesign());
        return fileBytes(answers.savePath);
    }

    ScratchShell shell;
    ScriptedPrompts answers;
    std::unique_ptr<TForm1> window;
};

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void next(Tyeni_etiket_sihirbazi& w)
{
    click(w.ileri());
}

void choose(QListWidget* list, const QString& text)
{
    // Exactly one entry must match; otherwise the ASSERT leaves this helper before any item is
    // selected.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->setCurrentItem(found.first());
}

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Avery L7160 as the catalogue holds it (data/etiket-katalog.csv).
struct Stock {
    // The field order matters for the brace lists below: sheet size, left, top, row gap, column
    // gap, label size, then columns and rows.
    double sheetWidth = 210, sheetHeight = 297, left = 7.479, top = 15.487, rowGap = 0, columnGap = 2.046;
    double width = 63.994, height = 38.1;
    int columns = 3, rows = 7;
} const L7160;

void chooseL7160FromLists(Tyeni_etiket_sihirbazi& w)
{
    // The trailing comments name the page that each click reaches.
    next(w); // "Iki"
    next(w); // "Uc"
    click(w.stockPage().sablonlar());
    choose(w.stockPage().firmalar(), QStringLiteral("Avery"));
    choose(w.stockPage().etiketler(), QStringLiteral("L7160"));
    next(w); // "Bes"
}

void expectStockGeometry(const QByteArray& text, const Stock& s)
{
    // Exact equality: the catalogue's values must reach the file unchanged, with no unit
    // conversion or rounding.
    EXPECT_EQ(savedPaperReal(text, "Paper.Width"), s.width);
    EXPECT_EQ(savedPaperReal(text, "Paper.Height"), s.height);
    EXPECT_EQ(savedPaperReal(text, "Paper.TamSayfaGenislik"), s.sheetWidth);
    EXPECT_EQ(savedPaperReal(text, "Paper.TamSayfaYukseklik"), s.sheetHeight);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSutun"), s.columns);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSatir"), s.rows);
    EXPECT_EQ(savedPaperReal(text, "Paper.SolBosluk"), s.left);
    EXPECT_EQ(savedPaperReal(text, "Paper.UstBosluk"), s.top);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketYatayAralik"), s.columnGap);
    // A zero row gap may be left out of the file, so a missing value counts as 0, which is the
    // L7160 gap.
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketDikeyAralik").value_or(0), s.rowGap);
}

TEST_F(NewLabelWizardTest, ACatalogueStockGivesItsGeometry)
{
    QString caption;
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        chooseL7160FromLists(w);
        caption = w.stockPage().sizeCaption()->text();
        // The custom sheet page already carries the stock's label width before the last step.
        EXPECT_DOUBLE_EQ(w.customPage().spins().genislik->value(), 63.994);
        next(w); // "&Son"
    });
    EXPECT_EQ(caption, QStringLiteral("Sayfa Boyutu: 210 x 297\nEtiket Boyutu: 63.994 x 38.1"));
    const QByteArray text = savedText();
    expectStockGeometry(text, L7160);
    EXPECT_EQ(savedPaperWord(text, "UnitType"), QStringLiteral("Millimeter"));
    EXPECT_EQ(savedPaperWord(text, "Paper.SayfaAdi"), QStringLiteral("L7160"));
    EXPECT_EQ(savedPaperWord(text, "Paper.Yon"), QStringLiteral("aDikey"));
}

TEST_F(NewLabelWizardTest, TheSearchFindsStocksByNameAndBySize)
{
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        next(w);
        next(w);
        StockPage& page = w.stockPage();
        click(page.sablonlar());
        // Searching by name narrows the brands to one, and the picture shows the first stock
        // found, with 7 rows.
        QTest::keyClicks(page.arama(), QStringLiteral("L7160"));
        EXPECT_EQ(entries(page.firmalar()), QStringList{QStringLiteral("Avery")});
        EXPECT_TRUE(entries(page.etiketler()).contains(QStringLiteral("L7160")));
        EXPECT_EQ(page.PaintSayfa1()->Satir(), 7) << "the first stock found is shown";
        page.arama()->clear();
        // A size typed as width x height finds stocks with about those measures; the label width
        // is rounded before the comparison.
        QTest::keyClicks(page.arama(), QStringLiteral("70x37"));
        EXPECT_TRUE(entries(page.firmalar()).contains(QStringLiteral("Herma")));
        EXPECT_DOUBLE_EQ(std::round(page.PaintSayfa1()->EtiketGenislik()), 70);
        click(w.vazgec());
    });
}

TEST_F(NewLabelWizardTest, ThePrinterFilterListsOnlySmallerSheets)
{
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        // The sheet of the selected printer is measured first; every brand left by the printer
        // filter must have a sheet strictly smaller in both directions.
        const QSizeF sheet = w.measurePrinterSheet();
        EXPECT_GT(sheet.width(), 0);
        next(w);
        next(w);
        StockPage& page = w.stockPage();
        click(page.sablonlar());
        click(page.yaziciyaGore());
        for (const QString& brand : entries(page.firmalar())) {
            choose(page.firmalar(), brand);
            EXPECT_LT(page.PaintSayfa1()->SayfaGenislik(), sheet.width()) << brand.toStdString();
            EXPECT_LT(page.PaintSayfa1()->SayfaYukseklik(), sheet.height()) << brand.toStdString();
        }
        click(w.vazgec());
    });
}

TEST_F(NewLabelWizardTest, TheCustomSheetSpinsGiveTheirValues)
{
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        // Back is disabled on the first page, and after three steps the next button's text reads
        // "&Son".
        EXPECT_FALSE(w.geri()->isEnabled());
        next(w);
        next(w);
        next(w);
        EXPECT_EQ(w.ileri()->text(), QStringLiteral("&Son"));
        CustomSheetPage& page = w.customPage();
        page.spins().genislik->setValue(50.5);
        page.spins().yukseklik->setValue(25);
        page.spins().yatay->setValue(2.5);
        page.spins().dikey->setValue(1.5);
        page.spins().sol->setValue(8);
        page.spins().ust->setValue(12.5);
        page.spins().satir->setValue(10);
        page.spins().sutun->setValue(3);
        page.sayfaGenislik()->setValue(200);
        page.sayfaYukseklik()->setValue(300);
        page.etiketSayisi()->setValue(30);
        page.etiketTekrari()->setValue(2);
        // The picture's row count changes with the spin, before any step is taken.
        EXPECT_EQ(page.Paintozel()->Satir(), 10) << "each spin writes into the picture at once";
        next(w);
    });
    const QByteArray text = savedText();
    // In field order: a 200 x 300 sheet, left 8, top 12.5, row gap 1.5 from dikey, column gap 2.5
    // from yatay, a 50.5 x 25 label, 3 columns and 10 rows.
    expectStockGeometry(text, {200, 300, 8, 12.5, 1.5, 2.5, 50.5, 25, 3, 10});
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSayisi"), 30);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketTekrarSayisi"), 2);
    EXPECT_EQ(savedPaperWord(text, "Paper.SayfaAdi"), QStringLiteral("İsimsiz"));
}

// "Yatay" turns the picture: the new label takes its turned values and the direction.
TEST_F(NewLabelWizardTest, LandscapeTakesThePicturesTurnedSheet)
{
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        next(w);
        next(w);
        next(w);
        click(w.customPage().yatay());
        next(w);
    });
    const QByteArray text = savedText();
    // The sheet is 297 x 210 after turning, with left and top 15, both gaps 4, a 40 x 80 label, 6
    // columns and 2 rows.
    expectStockGeometry(text, {297, 210, 15, 15, 4, 4, 40, 80, 6, 2});
    EXPECT_EQ(savedPaperWord(text, "Paper.Yon"), QStringLiteral("aYatay"));
}

TEST_F(NewLabelWizardTest, AnExistingDesignsGeometryIsCarriedOver)
{
    // The sample with another sheet: 55 x 30 labels, 8 rows, 3 columns on 220 x 300.
    QByteArray design = fileBytes(sourceFile("samples/ornek-etiket.bed"));
    // Each replace matches the sample's exact text; if the sample's text differs, the design stays
    // unchanged and the checks that follow fail.
    design.replace("Paper.Width = 80.000000000000000000", "Paper.Width = 55.000000000000000000");
    design.replace("Paper.Height = 40.000000000000000000", "Paper.Height = 30.000000000000000000");
    design.replace("Paper.TamSayfaGenislik = 210.000000000000000000",
                   "Paper.TamSayfaGenislik = 220.000000000000000000");
    design.replace("Paper.TamSayfaYukseklik = 297.000000000000000000",
                   "Paper.TamSayfaYukseklik = 300.000000000000000000");
    design.replace("Paper.EtiketSatir = 6", "Paper.EtiketSatir = 8");
    design.replace("Paper.EtiketSutun = 2", "Paper.EtiketSutun = 3");
    answers.openPath = QDir(shell.dir.path()).filePath(QStringLiteral("sablon.bed"));
    QFile file(answers.openPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(design);
    file.close();

    QString caption;
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        StartPage& start = w.startPage();
        // The choose button stays disabled until the existing-design option is picked.
        EXPECT_FALSE(start.sec()->isEnabled());
        click(start.varOlan());
        // The open question this asks is answered with answers.openPath, the edited copy written
        // above.
        click(start.sec());
        caption = start.sizeCaption()->text();
        EXPECT_TRUE(start.viewer()->isVisible());
        next(w);
        next(w); // "Uc" with "Özel Ayar"
        next(w);
        EXPECT_DOUBLE_EQ(w.customPage().spins().genislik->value(), 55);
        EXPECT_EQ(w.customPage().spins().satir->value(), 8);
        next(w);
    });
    EXPECT_EQ(caption, QStringLiteral("Sayfa Boyutu: 220 x 300\nEtiket Boyutu: 55 x 30"));
    EXPECT_GT(window->document()->root().childCount(), 0) << "the new label is the loaded design";
    // The new label takes the loaded design's blocks but no file name, so saving it cannot
    // overwrite the source.
    EXPECT_TRUE(window->CurrentFileName().isEmpty()) << "saving asks for a name, the design stays as it was";
    const QByteArray text = savedText();
    EXPECT_EQ(savedPaperReal(text, "Paper.Width"), 55);
    EXPECT_EQ(savedPaperReal(text, "Paper.Height"), 30);
    EXPECT_EQ(savedPaperReal(text, "Paper.TamSayfaGenislik"), 220);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSatir"), 8);
    EXPECT_EQ(savedPaperReal(text, "Paper.EtiketSutun"), 3);
    // The source file's bytes are compared with the edited copy that was written, so even a
    // rewrite with the same content would pass.
    EXPECT_EQ(fileBytes(answers.openPath), design) << "the design it came from is not touched";
}

TEST_F(NewLabelWizardTest, AnInchDesignsSheetReachesTheSpinsInMillimetres)
{
    // 2 x 1 inch labels on a Letter sheet, in a design drawn in inches.
    QByteArray design = fileBytes(sourceFile("samples/ornek-etiket.bed"));
    // The inch design's values are converted for the spins: 2 in x 25.4 = 50.8 mm, 1 in = 25.4 mm,
    // and an 8.5 in sheet = 215.9 mm.
    design.replace("UnitType = Millimeter", "UnitType = Inch");
    design.replace("Paper.Width = 80.000000000000000000", "Paper.Width = 2.000000000000000000");
    design.replace("Paper.Height = 40.000000000000000000", "Paper.Height = 1.000000000000000000");
    design.replace("Paper.TamSayfaGenislik = 210.000000000000000000", "Paper.TamSayfaGenislik = 8.500000000000000000");
    design.replace("Paper.TamSayfaYukseklik = 297.000000000000000000",
                   "Paper.TamSayfaYukseklik = 11.000000000000000000");
    answers.openPath = QDir(shell.dir.path()).filePath(QStringLiteral("inc.bed"));
    QFile file(answers.openPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(design);
    file.close();

    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        click(w.startPage().varOlan());
        click(w.startPage().sec());
        next(w);
        next(w);
        next(w);
        EXPECT_NEAR(w.customPage().spins().genislik->value(), 50.8, 0.001);
        EXPECT_NEAR(w.customPage().spins().yukseklik->value(), 25.4, 0.001);
        next(w);
    });
    const QByteArray text = savedText();
    EXPECT_NEAR(savedPaperReal(text, "Paper.Width").value_or(0), 50.8, 0.001);
    EXPECT_NEAR(savedPaperReal(text, "Paper.TamSayfaGenislik").value_or(0), 215.9, 0.001);
}

TEST_F(NewLabelWizardTest, CancellingKeepsTheOpenLabel)
{
    // A pointer comparison: cancelling must keep the same document object, not just an equal one.
    const BlockDocument* before = window->document();
    newLabelThrough([](Tyeni_etiket_sihirbazi& w) {
        next(w);
        click(w.vazgec());
    });
    EXPECT_EQ(window->document(), before);
}

// The printer list holds the system's printers and the built-in "PDF"; the default is selected,
// or the first entry when the default is not listed.
TEST_F(NewLabelWizardTest, ThePrinterListSelectsTheDefault)
{
    NewLabelWizardSetup setup;
    setup.printers = print::printerNames();
    setup.defaultPrinter = print::defaultPrinterName();
    Tyeni_etiket_sihirbazi wizard(setup);
    EXPECT_TRUE(setup.printers.contains(QStringLiteral("PDF")));
    // The expected printer is the default when the list holds it, and otherwise the first entry.
    const QString expected = setup.printers.contains(setup.defaultPrinter) ? setup.defaultPrinter : setup.printers[0];
    EXPECT_EQ(wizard.printerPage().selectedPrinter(), expected);
    EXPECT_EQ(wizard.choice().printer, expected);

    // A name that is not in the list makes the wizard fall back to the first entry.
    setup.defaultPrinter = QStringLiteral("Olmayan Yazıcı");
    Tyeni_etiket_sihirbazi other(setup);
    EXPECT_EQ(other.printerPage().selectedPrinter(), setup.printers[0]);
}

// Each text of "pdftotext -bbox": its word and the centre of its box in millimetres.
struct PrintedWord {
    QString word;
    QPointF centre;
};

QList<PrintedWord> printedWords(const QString& pdf)
{
    QProcess run;
    // pdftotext writes to standard output when given "-"; if it cannot run, the output is empty
    // and the word count checked later fails.
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    run.waitForFinished();
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    // Capture groups 1 to 4 hold the box edges in points and group 5 holds the word; the
    // expression is static, so it is compiled once.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PrintedWord> out;
    constexpr double MmPerPoint = 25.4 / 72;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The box centre is converted from points to millimetres at 25.4/72, about 0.3528 mm per
        // point; a box from 100 to 120 pt has its centre at 110 pt, about 38.8 mm.
        const QPointF centre((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 * MmPerPoint,
                             (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * MmPerPoint);
        out << PrintedWord{m.captured(5), centre};
    }
    return out;
}

TEST_F(NewLabelWizardTest, PrintingTheNewLabelPutsEachCellWhereTheCatalogueSays)
{
    newLabelThrough([&](Tyeni_etiket_sihirbazi& w) {
        chooseL7160FromLists(w);
        // 7 rows x 3 columns = 21 labels, one full sheet.
        w.customPage().etiketSayisi()->setValue(L7160.rows * L7160.columns); // a full sheet
        next(w);
    });
    // One text filling the label, centred both ways.
    auto text = std::make_unique<TextBlock>();
    // The run prints the screen text, so both texts are set to the same word.
    text->EkranVeriText = QStringLiteral("HUCRE"); // the run prints the screen text
    text->Text = text->EkranVeriText;
    text->FontSize = 12;
    Block* placed = text.get();
    window->document()->root().AddBlock(std::move(text));
    // The bounds are set after the block is added; they cover the whole label from its origin.
    placed->SetBounds(0, 0, L7160.width, L7160.height, 0, false);
    // The design is saved to answers.savePath, the file that the run below prints.
    savedText();

    const QString pdf = QDir(shell.dir.path()).filePath(QStringLiteral("sayfa.pdf"));
    const test::TesmarOutcome outcome =
        test::runTesmar({answers.savePath, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf}, shell.dir.path());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors.toStdString();
    // The full sheet of 21 labels must fit on a single page.
    ASSERT_EQ(test::pdfPageCount(pdf), 1);
    const QList<PrintedWord> words = printedWords(pdf);
    ASSERT_EQ(words.size(), L7160.rows * L7160.columns);
    QList<QPoint> cellsHit;
    for (const PrintedWord& w : words) {
        EXPECT_EQ(w.word, QStringLiteral("HUCRE"));
        // The cell is found by taking the left margin off the centre, dividing by the pitch and
        // truncating. The column pitch is 63.994 + 2.046 = 66.04; a centre at 105.516 gives 98.037
        // / 66.04 = 1.48, which is column 1. The row pitch is 38.1.
        const int column = int((w.centre.x() - L7160.left) / (L7160.width + L7160.columnGap));
        const int row = int((w.centre.y() - L7160.top) / (L7160.height + L7160.rowGap));
        // The expected centre is the cell's origin plus half a label; column 1 gives 7.479 + 66.04
        // + 31.997 = 105.516, and row 0 gives 15.487 + 19.05 = 34.537.
        const QPointF expected(L7160.left + column * (L7160.width + L7160.columnGap) + L7160.width / 2,
                               L7160.top + row * (L7160.height + L7160.rowGap) + L7160.height / 2);
        EXPECT_NEAR(w.centre.x(), expected.x(), 0.3) << "row " << row << " column " << column;
        EXPECT_NEAR(w.centre.y(), expected.y(), 0.8) << "row " << row << " column " << column;
        cellsHit << QPoint(column, row);
    }
    // Sorting by row and then by column puts equal cells next to each other, which std::unique
    // needs in order to find a repeat.
    std::sort(cellsHit.begin(), cellsHit.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    // std::unique returns end() only when no two neighbours are equal, so no cell was hit twice.
    EXPECT_EQ(std::unique(cellsHit.begin(), cellsHit.end()), cellsHit.end()) << "every cell once";
}

} // namespace
