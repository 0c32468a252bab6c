// The two linear barcode dialogs opened on blocks of the real main window: every control changed
// as a person changes it, confirmed, the saved design compared, and the saved design drawn by
// `Tesmar --png` read back with zxing-cpp.

#include "../SampleBlock.h"
#include "DialogDriver.h"
#include "PropertyWindowFixture.h"
#include "TesmarRun.h"
#include "model/barcode/blocks/TYeniBarkod.h"
#include "surface/BlockEditor.h"
#include "surface/pickers/ColorButton.h"
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"

#include <QDialog>

using namespace kalvora;
using namespace kalvora::properties::testing;

namespace {

class LinearBarcodeWindowTest : public PropertyWindowFixture, public ::testing::Test {
protected:
    // The label widened to 120 mm; the two barcodes stand right of the other blocks.
    LinearBarcodeWindowTest()
    {
        window->document()->Paper().Width = 120;
        add(std::make_unique<Barkod1D>(), "Barkod", 4);
        add(std::make_unique<TYeniBarkod>(), "YeniBarkod", 22);
        window->view().RepaintAll();
    }

    void add(std::unique_ptr<Block> owned, const char* name, double top)
    {
        Block& b = *owned;
        window->document()->root().AddBlock(std::move(owned));
        b.setBlockName(QString::fromLatin1(name));
        b.SetBounds(90, top, 28, 14, 0, false);
        b.caption()->setBlockName(QString::fromLatin1(name) + QStringLiteral("Yazi"));
    }

    // The saved design drawn at 300 dpi by Tesmar, and zxing-cpp's reading of the area (in
    // millimetres) where the block stands, with 2 mm around it.
    std::string printedValue(const QRectF& block)
    {
        const QRectF mm = block.adjusted(-2, -2, 2, 2);
        const QString png = shell.dir.filePath(QStringLiteral("baski.png"));
        const test::TesmarOutcome run = test::runTesmar({path, QStringLiteral("--png"), png});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const double perMm = 300 / 25.4;
        const QRect area(int(mm.left() * perMm), int(mm.top() * perMm), int(mm.width() * perMm),
                         int(mm.height() * perMm));
        return test::readSample(QImage(png).copy(area));
    }
};

// The box at (90, top) sized 28 x 14, turned half round about its centre: its origin moves to
// the opposite corner.
void changePosition(QDialog& d, double top)
{
    showTab(d, QStringLiteral("Pozisyon "));
    setNumber(d, QStringLiteral("X"), 90);
    setNumber(d, QStringLiteral("Y"), top);
    setNumber(d, QStringLiteral("Genişlik"), 28);
    setNumber(d, QStringLiteral("Yükseklik"), 14);
    setNumber(d, QStringLiteral("Açı"), 180);
}

void changeFont(QDialog& d)
{
    showTab(d, QStringLiteral("Yazı Tipi "));
    chooseText(d, QStringLiteral("Yazı Tipi"), QStringLiteral("DejaVu Sans"));
    chooseText(d, QStringLiteral("Boyut"), QStringLiteral("14"));
    click(d, QStringLiteral("Kalın"));
    pickColor(d, QStringLiteral("Yazı Rengi"), QColor(255, 0, 0));
}

void typeValue(QDialog& d, const QString& value)
{
    showTab(d, QStringLiteral(" Kaynak "));
    click(d, QStringLiteral("Ekran"));
    typeMemo(d, QStringLiteral("Yazı"), value);
}

std::vector<Expected> positionAndFont(const char* block, const char* caption, const char* top)
{
    return {{block, "Left", "118"},           {block, "Top", top},
            {block, "Width", "28"},           {block, "Height", "14"},
            {block, "Angle", "180"},          {caption, "FontFamily", "DejaVu Sans"},
            {caption, "FontSize", "14"},      {caption, "FontStyle", "TextFontStyleRegular, TextFontStyleBold"},
            {caption, "Fill.Color", "-65536"}}; // 0xFFFF0000
}

template <class T> std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every switch of " Barkod " starts on; the pack styles keep the outline's opacity at 0.
TEST_F(LinearBarcodeWindowTest, LinearDialogWritesEveryControlAndThePrintedSymbolReadsBack)
{
    QString opened;
    open(QStringLiteral("Barkod"), Entry::DoubleClick, [&](QDialog& d) {
        opened = d.objectName();
        showTab(d, QStringLiteral(" Barkod "));
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("Code39Standard"));
        for (const char* check : {"Güvenli Çizim", "Numaraları Göster", "Koruma Çizgileri", "Kontrol Karekteri",
                                  "Otomatik Büyüklük Boyutu"})
            click(d, QString::fromUtf8(check));
        setNumber(d, QStringLiteral("En Büyük Yazı Boyutu"), 12);
        pickColor(d, QStringLiteral("Barkod Rengi"), QColor(0, 0, 128));
        pickColor(d, QStringLiteral("Zemin Rengi"), QColor(255, 255, 0));
        EXPECT_EQ(qobject_cast<ColorButton*>(control(d, QStringLiteral("Arka Renk")))->color(), QColor(255, 255, 0));
        changePosition(d, 4);
        changeFont(d);
        typeValue(d, QStringLiteral("KALVORA-39"));
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(opened, QStringLiteral("TBarkod_ozellik"));
    expectSaved(saved(),
                joined(positionAndFont("Barkod", "BarkodYazi", "18"), {{"Barkod", "Tip", "bcCode39Standard"},
                                                                       {"Barkod", "GuvenliCizim", "False"},
                                                                       {"Barkod", "YaziGoster", "False"},
                                                                       {"Barkod", "KorumaCizgisi", "False"},
                                                                       {"Barkod", "OtocheckDigit", "False"},
                                                                       {"Barkod", "FontOtomatik", "False"},
                                                                       {"Barkod", "MaxFont", "12"},
                                                                       {"Barkod", "Stroke.Color", "128"}, // 0x00000080
                                                                       {"Barkod", "Fill.Color", "-256"},  // 0xFFFFFF00
                                                                       {"Barkod", "BarkodYazi", "KALVORA-39"},
                                                                       {"Barkod", "EkranVeriText", "KALVORA-39"}}));
    EXPECT_EQ(printedValue(QRectF(90, 4, 28, 14)), "KALVORA-39");
}

// The new barcode's type list puts EAN-8 first; "Arka Renk" is the fill the bars are drawn with.
TEST_F(LinearBarcodeWindowTest, NewBarcodeDialogWritesEveryControlAndThePrintedSymbolReadsBack)
{
    QString opened;
    open(QStringLiteral("YeniBarkod"), Entry::Toolbar, [&](QDialog& d) {
        opened = d.objectName();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Barkod Özellikleri"));
        chooseText(d, QStringLiteral("Barkod Tipi"), QStringLiteral("CODE93"));
        click(d, QStringLiteral("Numaraları Göster"));
        pickColor(d, QStringLiteral("Barkod Rengi"), QColor(0, 0, 255));
        pickColor(d, QStringLiteral("Arka Renk"), QColor(0, 128, 0));
        changePosition(d, 22);
        changeFont(d);
        typeValue(d, QStringLiteral("KALVORA93"));
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(opened, QStringLiteral("Tyenibarkodozellik"));
    expectSaved(saved(), joined(positionAndFont("YeniBarkod", "YeniBarkodYazi", "36"),
                                {{"YeniBarkod", "Tipi", "tCODE93"},
                                 {"YeniBarkod", "YaziGoster", "False"},
                                 {"YeniBarkod", "Stroke.Color", "-16776961"}, // 0xFF0000FF
                                 {"YeniBarkod", "Fill.Color", "-16744448"},   // 0xFF008000
                                 {"YeniBarkod", "BarkodYazi", "KALVORA93"},
                                 {"YeniBarkod", "EkranVeriText", "KALVORA93"}}));
    EXPECT_EQ(printedValue(QRectF(90, 22, 28, 14)), "KALVORA93");
}

// A field chosen in "Alanlar:" and then "&Vazgeç": the block keeps the field it had.
TEST_F(LinearBarcodeWindowTest, CancelKeepsTheFieldTheBlockHad)
{
    block(QStringLiteral("Barkod")).DataVeriText = QStringLiteral("URUN");
    const QByteArray before = saved();
    for (const char* name : {"Barkod", "YeniBarkod"}) {
        open(QString::fromLatin1(name), Entry::DoubleClick, [](QDialog& d) {
            showTab(d, QStringLiteral(" Kaynak "));
            click(d, QStringLiteral("Database"));
            chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("FIYAT"));
            click(d, QStringLiteral("&Vazgeç"));
        });
    }
    EXPECT_EQ(saved(), before);
}

// The field chosen and confirmed: the block is bound to it and BarkodYazi holds its name.
TEST_F(LinearBarcodeWindowTest, DatabaseSourcePutsTheFieldNameIntoBarkodYazi)
{
    open(QStringLiteral("Barkod"), Entry::ContextMenu, [](QDialog& d) {
        showTab(d, QStringLiteral(" Kaynak "));
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("FIYAT"));
        click(d, QStringLiteral("&Tamam"));
    });
    expectSaved(saved(), {{"Barkod", "DataVeri", "True"},
                          {"Barkod", "EkranVeri", "False"},
                          {"Barkod", "DataVeriText", "FIYAT"},
                          {"Barkod", "BarkodYazi", "FIYAT"}});
}

} // namespace
