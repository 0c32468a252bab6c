// Pictures of the formula builder, the format dialog and the barcode dialogs' parts (the live
// sample, the GS1 memo) in a small host window, for a person to look at
// (tests/designer/screenshots.sh); not a test. Usage: formula_screenshots OUTPUT_FOLDER

#include "ScreenshotFile.h"
#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/Gs1Memo.h"
#include "designer/formula/FormatDialog.h"
#include "designer/formula/FormulaBuilder.h"
#include "LabelDocument.h"
#include "designer/formula/SampleData.h"
#include "model/barcode/blocks/Barkod1D.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace kalvora;
using namespace kalvora::dialogs;
using kalvora::testing::saveScreenshot;

namespace {

// Creates a 60 x 25 block at (left, 5), hands ownership to the document root, and sets the same
// value as both the barcode text and the screen text. The reference is taken before the unique_ptr
// is moved, so the caller can still reach the block the root now holds.
Barkod1D& addBarcode(BlockDocument& document, double left, TpsBarcodeSymbology tip, const QString& value)
{
    auto owned = std::make_unique<Barkod1D>();
    Barkod1D& block = *owned;
    document.root().AddBlock(std::move(owned));
    block.SetBounds(left, 5, 60, 25, 0, false);
    block.setPaper(&document.Paper());
    block.Tip = tip;
    block.BarkodYazi = value;
    block.EkranVeriText = value;
    return block;
}

// Puts a widget inside a titled group box through a vertical layout; the box is then placed in the
// caller's layout.
QGroupBox* framed(const QString& title, QWidget* inside)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(inside);
    return box;
}

// Takes two pictures: a formula that "Dene" evaluates against the sample data, then an unclosed
// one that shows the error state.
void shootBuilder(const QString& out)
{
    PaperOptions paper;
    test::useSampleData(paper);
    FormulaBuilder builder(QStringLiteral("SOLUNADOLDUR(BUYUKHARF(DATA.AD), '*', 8) + ' ' + TLYAZ(DATA.FIYAT)"), paper,
                           test::sampleFolder);
    // Expands every group and selects the first entry of the eleventh top-level group, so the
    // picture shows an open group with a selected entry.
    builder.functions()->expandAll();
    builder.functions()->setCurrentItem(builder.functions()->topLevelItem(10)->child(0));
    // The button is found by its accessible name and pressed with click(); no check follows, so
    // QTest's mouse events are not needed.
    for (QPushButton* b : builder.findChildren<QPushButton*>())
        if (b->accessibleName() == u"Dene")
            b->click();
    saveScreenshot(builder, out, QStringLiteral("formul-yapici.png"));
    // Replaces the text with a call that lacks its closing parenthesis and calls tryExpression
    // directly instead of going through the button.
    builder.memo()->setPlainText(QStringLiteral("SOLDAN(DATA.AD, 2"));
    builder.tryExpression();
    saveScreenshot(builder, out, QStringLiteral("formul-yapici-hata.png"));
}

void shootFormats(const QString& out)
{
    // The number dialog formats 12.5 with a thousands pattern. Under the Turkish locale set in
    // main it shows comma decimals.
    TFORMATLA numbers(script::TFormatSekli::fmSayi, QStringLiteral("#,##0.00 TL"), 12.5);
    saveScreenshot(numbers, out, QStringLiteral("formatlar-sayi.png"));
    // The date dialog gets no value, only its pattern.
    TFORMATLA dates(script::TFormatSekli::FmTarih, QStringLiteral("yyyy-MM"), {});
    saveScreenshot(dates, out, QStringLiteral("formatlar-tarih-diger.png"));
}

// Widens the label to 140 mm so both 60 mm barcodes fit, at 5 mm and 70 mm. The first holds a
// 13-digit EAN-13 value, the second a 10-character value with letters, for the "hatalı değer"
// frame.
void shootBarcodeParts(const QString& out)
{
    auto document = kalvora::testing::labelDocument();
    document->Paper().Width = 140;
    Barkod1D& good = addBarcode(*document, 5, TpsBarcodeSymbology::bcEan13, QStringLiteral("8690123412341"));
    Barkod1D& bad = addBarcode(*document, 70, TpsBarcodeSymbology::bcEan13, QStringLiteral("86901234AB"));
    // The host lives on the stack; the widgets created with new are reparented to it through the
    // layouts and are freed with it when the function returns.
    QWidget host;
    host.setWindowTitle(QStringLiteral("Barkod parçaları"));
    auto* goodSample = new BarcodeSample;
    auto* badSample = new BarcodeSample;
    auto* gs1 = new Gs1Memo;
    auto* row = new QHBoxLayout;
    row->addWidget(framed(QStringLiteral("Örnek"), goodSample));
    row->addWidget(framed(QStringLiteral("Örnek (hatalı değer)"), badSample));
    auto* layout = new QVBoxLayout(&host);
    layout->addLayout(row, 1);
    layout->addWidget(framed(QStringLiteral("GS1 verisi"), gs1), 1);
    host.resize(720, 560);
    host.show();
    goodSample->redraw(good);
    badSample->redraw(bad);
    // A well-formed GS1 string for the first picture.
    gs1->setText(QStringLiteral("(01)09506000134353(17)261231(10)ABC123"));
    saveScreenshot(host, out, QStringLiteral("barkod-parcalari.png"));
    // The second string differs in the last digit of the (01) value and ends with an unclosed
    // "(99", for the syntax picture.
    gs1->setText(QStringLiteral("(01)09506000134352(17)261231(10)ABC123(99"));
    saveScreenshot(host, out, QStringLiteral("barkod-parcalari-soz-dizimi.png"));
}

} // namespace

// The QApplication must exist before any widget, and the locale is set before any dialog is built.
// The program exits with 2 when no output folder is given and with 0 after all pictures are saved.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The number and date examples as a Turkish system shows them.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    shootBuilder(out);
    shootFormats(out);
    shootBarcodeParts(out);
    return 0;
}
