// A new label connected to an SQLite table through the data windows, a field dragged from
// "Veritabanı" as a barcode and another as a text, saved and printed with Tesmar: every printed
// label shows its row's name and its barcode reads as its row's code.

#include "ImageChecks.h"
#include "PaletteTestSupport.h"
#include "PdfPages.h"
#include "TesmarRun.h"
#include "data/DataTestSupport.h"
#include "designer/data/DataDialog.h"
#include "designer/data/FieldTree.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/palette/ChooserHeader.h"
#include "designer/palette/FieldDropChooser.h"
#include "designer/palette/PaletteDock.h"
#include "mainwindow/ShellTestSupport.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace kalvora::app {
namespace {

using namespace testing;

// The wizard's outcome for the products table of `database`, as its last page writes it.
ConnectionWizard productsWizard(const QString& database)
{
    // The callable ignores its parent widget and fills `paper` the way the wizard's last page
    // would. The connection string points at `database`, and the table, query, table list and
    // field list are set. Returning true lets the designer carry on as if the wizard had been
    // finished.
    return [database](QWidget*, PaperOptions& paper) {
        paper.ConString = QStringLiteral("Provider=SQLite;Data Source=%1;").arg(database);
        paper.TableName = QStringLiteral("URUNLER");
        paper.SQL.lines = QStringList{QStringLiteral("SELECT * FROM [URUNLER]")};
        // A second table and four fields are listed, but only KOD and AD are dropped later.
        paper.Tablolar.lines = QStringList{QStringLiteral("URUNLER"), QStringLiteral("DIGER")};
        paper.Alanlar.lines =
            QStringList{QStringLiteral("KOD"), QStringLiteral("AD"), QStringLiteral("TEKRAR"), QStringLiteral("FIYAT")};
        paper.DataKullan = true;
        return true;
    };
}

// Finds `field` in the field tree and pulls it with the mouse to get the MIME data the tree's drag
// carries. It arms a click on the chooser's barcode or text header, then drops the data at the
// page point. Its ASSERTs return only from this helper, so the calling test goes on after a
// failure here.
void dropField(TForm1& window, const QString& field, QPointF page, bool asBarcode)
{
    FieldTree& tree = window.fieldTree();
    QTreeWidgetItem* item = findEntry(tree, field);
    ASSERT_NE(item, nullptr) << field.toStdString();
    const std::unique_ptr<QMimeData> carried = pullEntry(tree, item);
    ASSERT_NE(carried, nullptr);
    // The chooser opens modally from inside the drop, so its handler must be armed before
    // dropOnEditor runs or the drop would block.
    whenModal<Tsecimformu>([asBarcode](Tsecimformu& chooser) {
        QTest::mouseClick(asBarcode ? chooser.barcodeHeader() : chooser.textHeader(), Qt::LeftButton);
    });
    TBlockEditor& editor = window.view();
    // WorldToClient turns a page point such as (40, 12) into viewport coordinates, which
    // dropOnEditor expects.
    ASSERT_TRUE(dropOnEditor(editor, *carried, editor.WorldToClient(page.x(), page.y())));
}

// The text pdftotext finds in a rectangle of the page given in millimetres.
QString textIn(const QString& pdf, const QRectF& mm)
{
    // At -r 72, pdftotext reads -x/-y/-W/-H in points, so millimetres become mm*72/25.4. For
    // example, 15 mm gives 42.52, which rounds to 43.
    const auto points = [](double v) { return QString::number(qRound(v * 72 / 25.4)); };
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"), points(mm.left()),
                   QStringLiteral("-y"), points(mm.top()), QStringLiteral("-W"), points(mm.width()),
                   QStringLiteral("-H"), points(mm.height()), pdf, QStringLiteral("-")});
    // waitForFinished blocks for at most its default 30 s, and the output is read only afterwards.
    process.waitForFinished();
    // The form feed pdftotext writes at the page end is removed and the text trimmed, so an empty
    // area gives an empty string.
    return QString::fromUtf8(process.readAllStandardOutput()).remove(u'\f').trimmed();
}

TEST(PaletteEndToEnd, FieldsDroppedAsBarcodeAndTextPrintEveryRow)
{
    ScratchShell shell;
    ScriptedPrompts answers;
    TForm1 window(shell.environment, answers.prompts());
    window.newLabel();
    // writeProducts creates the SQLite database in the scratch folder. Its path goes into the
    // wizard, which must be installed before the data action is triggered.
    window.setConnectionWizard(productsWizard(writeProducts(shell.dir.path())));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    bool dialogSeen = false;
    // Armed before the trigger so that the modal data dialog the action opens is accepted;
    // dialogSeen shows that it really opened.
    whenModal<Tveritabani2>([&](Tveritabani2& dialog) {
        dialogSeen = true;
        dialog.accept();
    });
    window.actions().veriBaglantisi->trigger();
    ASSERT_TRUE(dialogSeen);
    // The field tree's page is made current so its entries are on screen and can be pressed for
    // the pull.
    window.palette().pages()->setCurrentWidget(&window.fieldTree());

    // KOD is dropped as a barcode near the top of the label, and AD as text 20 mm below it.
    dropField(window, QStringLiteral("KOD"), {40, 12}, true);
    dropField(window, QStringLiteral("AD"), {40, 32}, false);
    // The scripted prompts answer the save dialog with this path.
    answers.savePath = shell.dir.filePath(QStringLiteral("urun-etiketi.bed"));
    ASSERT_TRUE(window.saveDesignAs());

    const QString pdf = shell.dir.filePath(QStringLiteral("urunler.pdf"));
    const test::TesmarOutcome run =
        test::runTesmar({answers.savePath, QStringLiteral("/hemen"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Five data rows fit in the twelve slots, so one page is expected.
    ASSERT_EQ(test::pdfPageCount(pdf), 1);

    // The new label: 80 x 40 mm, two across and six down from (15, 15) mm, 4 mm apart.
    const int dpi = 300;
    const QImage page = test::renderPdfPage(pdf, 1, dpi);
    // Expected names, keyed by barcode code. Two rows share O'Neil, and one name holds quotes and
    // query-like text, so every name has to print exactly as stored.
    const std::map<QString, QString> names{
        {"A1", "Elma"}, {"B2", "O'Neil"}, {"C3", "x') OR (1=1"}, {"D4", "O'Neil"}, {"E5", "Armut"}};
    std::map<QString, QString> printed;
    // Column slot%2 steps 84 mm (80 + 4) and row slot/2 steps 44 mm (40 + 4). So slot 0 is at (15,
    // 15), slot 1 at (99, 15) and slot 2 at (15, 59).
    for (int slot = 0; slot < 12; ++slot) {
        const QRectF label(15 + (slot % 2) * 84, 15 + (slot / 2) * 44, 80, 40);
        // Millimetres become pixels at 300 dpi: 15 mm is 177.17, rounded to 177 px, and 80 mm is
        // 944.88, rounded to 945 px.
        const QRect pixels((label.topLeft() * dpi / 25.4).toPoint(), (label.size() * dpi / 25.4).toSize());
        const std::string code = test::readImage(page.copy(pixels), ZXing::DecodeHints());
        // Slots with no decodable barcode are skipped. Each decoded code keys the text found
        // inside that label's rectangle.
        if (code != "<none>")
            printed[QString::fromStdString(code)] = textIn(pdf, label);
    }
    // Five distinct codes must be read; a repeated code would merge into one map entry and fail
    // this check.
    ASSERT_EQ(printed.size(), names.size()) << "one readable barcode on each of the five labels";
    // printed[code] inserts an empty string for a code that was never read, so the check fails
    // instead of crashing. The name must match one whole line of the label's text.
    for (const auto& [code, name] : names)
        EXPECT_TRUE(printed[code].split(u'\n').contains(name))
            << code.toStdString() << ": " << printed[code].toStdString();
}

} // namespace
} // namespace kalvora::app
