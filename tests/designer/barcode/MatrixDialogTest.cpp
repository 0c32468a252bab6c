// The four 2D barcode dialogs opened from the main window on a block: every control changed,
// confirmed, the saved design text compared, and the printed block (Tesmar --png) read back.

#include "DialogDriver.h"
#include "MatrixWindowFixture.h"

#include "designer/barcode/BarcodeSample.h"
#include "designer/barcode/Gs1DataMatrixProperties.h"
#include "designer/mainwindow/ModalDriver.h"
#include "model/barcode/blocks/BarkodDatamatrix.h"
#include "surface/pickers/ColorButton.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

using namespace kalvora;
using namespace kalvora::properties::testing;
using kalvora::testing::savedReal;
using kalvora::testing::savedWord;

namespace {

const QColor Navy(0, 0, 128);
const QColor Yellow(255, 255, 0);

// A colour as the design file holds it: ARGB with the block's own opacity, written as a signed
// 32-bit number.
double storedColor(const QColor& color, std::uint8_t alpha)
{
    return double(std::int32_t(storedColorOf(color, alpha)));
}

void pickColors(QDialog& dialog)
{
    pickColor(dialog, QStringLiteral("Barkod Rengi"), Navy);
    pickColor(dialog, QStringLiteral("Zemin Rengi"), Yellow);
}

void expectColors(const QByteArray& text, const Block& block)
{
    EXPECT_EQ(savedReal(text, block.BlockName(), "Stroke.Color"), storedColor(Navy, block.Stroke.Alpha));
    EXPECT_EQ(savedReal(text, block.BlockName(), "Fill.Color"), storedColor(Yellow, block.Fill.Alpha));
}

void confirm(QDialog& dialog)
{
    click(dialog, QStringLiteral("&Tamam"));
}

class MatrixDialogs : public dialogs::testing::MatrixWindowFixture, public ::testing::Test {};

TEST_F(MatrixDialogs, DataMatrixWritesEveryControlAndPrintsTheTypedValue)
{
    openByDoubleClick(QStringLiteral("Dm"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Tdatamatrix_ozellikler"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Özellikleri"));
        setNumber(dialog, QStringLiteral("Cell Size"), 0.25);
        chooseText(dialog, QStringLiteral("Format"), QStringLiteral("pf24X24"));
        chooseText(dialog, QStringLiteral("Mode"), QStringLiteral("C40"));
        click(dialog, QStringLiteral("AutoSize"));
        // Its modules take Fill's colour: the barcode colour sets both, and it has no ground.
        EXPECT_EQ(dialog.findChildren<ColorButton*>().size(), 1);
        pickColor(dialog, QStringLiteral("Barkod Rengi"), Navy);
        showTab(dialog, QStringLiteral(" Kaynak "));
        typeMemo(dialog, QStringLiteral("Yazı"), QStringLiteral("KALVORA2D"));
        showTab(dialog, QStringLiteral("Pozisyon "));
        setNumber(dialog, QStringLiteral("X"), 4);
        setNumber(dialog, QStringLiteral("Genişlik"), 17);
        confirm(dialog);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Dm");
    EXPECT_EQ(savedReal(text, name, "CellSize"), 0.25);
    EXPECT_EQ(savedWord(text, name, "Mode"), QStringLiteral("mdC40"));
    EXPECT_EQ(savedWord(text, name, "AutoSize"), QStringLiteral("False"));
    EXPECT_EQ(savedWord(text, name, "BarkodYazi"), QStringLiteral("KALVORA2D"));
    EXPECT_EQ(savedWord(text, name, "EkranVeriText"), QStringLiteral("KALVORA2D"));
    EXPECT_EQ(savedReal(text, name, "Left"), 4);
    EXPECT_EQ(savedReal(text, name, "Width"), 17);
    EXPECT_EQ(savedReal(text, name, "Stroke.Color"), storedColor(Navy, 255));
    EXPECT_EQ(savedReal(text, name, "Fill.Color"), storedColor(Navy, 255));
    EXPECT_EQ(dynamic_cast<BarkodDatamatrix&>(block(name)).sizeFormat, 8); // the 24 x 24 symbol
    EXPECT_EQ(printedValue(name), "KALVORA2D");
}

// The symbol size lives in the open design only: the dialog shows it again until the design is
// read from its file, which does not hold it.
TEST_F(MatrixDialogs, DataMatrixSizeIsShownAgainUntilTheDesignIsReadBack)
{
    openByDoubleClick(QStringLiteral("Dm"), [](QDialog& dialog) {
        chooseText(dialog, QStringLiteral("Format"), QStringLiteral("pf16X48"));
        confirm(dialog);
    });
    QString shown;
    const auto readFormat = [&shown](QDialog& dialog) {
        shown = qobject_cast<QComboBox*>(control(dialog, QStringLiteral("Format")))->currentText();
        dialog.reject();
    };
    openByDoubleClick(QStringLiteral("Dm"), readFormat);
    EXPECT_EQ(shown, QStringLiteral("pf16X48"));
    saved();
    window->OpenDesign(path, app::OpenVariant::StartScreen);
    openByDoubleClick(QStringLiteral("Dm"), readFormat);
    EXPECT_EQ(shown, QStringLiteral("pfAuto"));
}

TEST_F(MatrixDialogs, Gs1DataMatrixWritesEveryControlAndPrintsTheElementString)
{
    openByToolbar(QStringLiteral("Gs1"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Tgs1datamatrix_ozellikler"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("GS1 Datamatrix"));
        chooseText(dialog, QStringLiteral("Format"), QStringLiteral("pf18X18"));
        chooseText(dialog, QStringLiteral("Mode"), QStringLiteral("Ascii"));
        chooseText(dialog, QStringLiteral("FNC1 Tipi"), QStringLiteral("FirstPosition"));
        chooseText(dialog, QStringLiteral("FNC1 Giriş Tipi"), QStringLiteral("Percent"));
        pickColors(dialog);
        showTab(dialog, QStringLiteral(" Kaynak "));
        // Not the "(AI)data" form: the plain memo takes the text.
        typeMemo(dialog, QStringLiteral("Yazı"), QStringLiteral("0109506000134352"));
        showTab(dialog, QStringLiteral("Pozisyon "));
        setNumber(dialog, QStringLiteral("Y"), 4);
        confirm(dialog);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Gs1");
    EXPECT_EQ(savedWord(text, name, "Format"), QStringLiteral("psDM18x18"));
    EXPECT_EQ(savedWord(text, name, "Mode"), QStringLiteral("dmeASCII"));
    EXPECT_EQ(savedWord(text, name, "Fnc1Tipi"), QStringLiteral("fnc1FirstPosition"));
    EXPECT_EQ(savedWord(text, name, "Fnc1GirisTipi"), QStringLiteral("gs1Percent"));
    EXPECT_EQ(savedWord(text, name, "BarkodYazi"), QStringLiteral("0109506000134352"));
    EXPECT_EQ(savedReal(text, name, "Top"), 4);
    expectColors(text, block(name));
    EXPECT_EQ(printedValue(name), "0109506000134352");
}

TEST_F(MatrixDialogs, QrCodeWritesEveryControlAndPrintsTheTypedValue)
{
    openByDoubleClick(QStringLiteral("Qr"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Tqrcode_ozellikleri"));
        chooseText(dialog, QStringLiteral("Level"), QStringLiteral("M"));
        setNumber(dialog, QStringLiteral("Mask"), 4);
        setNumber(dialog, QStringLiteral("Version"), 4);
        chooseText(dialog, QStringLiteral("Mode"), QStringLiteral("Bytes"));
        click(dialog, QStringLiteral("Mikro"));
        pickColors(dialog);
        showTab(dialog, QStringLiteral(" Kaynak "));
        typeMemo(dialog, QStringLiteral("Yazı"), QStringLiteral("Kalvora 2D"));
        showTab(dialog, QStringLiteral("Pozisyon "));
        setNumber(dialog, QStringLiteral("Yükseklik"), 15);
        confirm(dialog);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Qr");
    EXPECT_EQ(savedWord(text, name, "Level"), QStringLiteral("QrEccLevelM"));
    EXPECT_EQ(savedReal(text, name, "Mask"), 4);
    EXPECT_EQ(savedReal(text, name, "Version"), 4);
    EXPECT_EQ(savedWord(text, name, "Mode"), QStringLiteral("QrBytes"));
    EXPECT_EQ(savedWord(text, name, "Mikro"), QStringLiteral("True"));
    EXPECT_EQ(savedWord(text, name, "BarkodYazi"), QStringLiteral("Kalvora 2D"));
    EXPECT_EQ(savedReal(text, name, "Height"), 15);
    expectColors(text, block(name));
    EXPECT_EQ(printedValue(name), "Kalvora 2D");
}

TEST_F(MatrixDialogs, Pdf417WritesEveryControlAndPrintsTheTypedValue)
{
    openByToolbar(QStringLiteral("Pdf"), [](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TPDF417_ozellik"));
        setNumber(dialog, QStringLiteral("Satır Sayısı"), 8);
        setNumber(dialog, QStringLiteral("Sütun Sayısı"), 4);
        chooseText(dialog, QStringLiteral("Hata Kont."), QStringLiteral("Error3"));
        chooseText(dialog, QStringLiteral("Mode"), QStringLiteral("Alphanumeric"));
        chooseText(dialog, QStringLiteral("Türü:"), QStringLiteral("Truncated"));
        click(dialog, QStringLiteral("Güvenli Çizim"));
        pickColors(dialog);
        showTab(dialog, QStringLiteral(" Kaynak "));
        typeMemo(dialog, QStringLiteral("Yazı"), QStringLiteral("KALVORA PDF"));
        showTab(dialog, QStringLiteral("Pozisyon "));
        setNumber(dialog, QStringLiteral("Genişlik"), 62);
        confirm(dialog);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Pdf");
    EXPECT_EQ(savedReal(text, name, "SatirSayisi"), 8);
    EXPECT_EQ(savedReal(text, name, "SutunSayisi"), 4);
    EXPECT_EQ(savedWord(text, name, "Hata"), QStringLiteral("psPDF417Error3"));
    EXPECT_EQ(savedWord(text, name, "Mode"), QStringLiteral("psPDF417Alphanumeric"));
    EXPECT_EQ(savedWord(text, name, "Kind"), QStringLiteral("pkTruncated"));
    EXPECT_EQ(savedWord(text, name, "GuvenliCizim"), QStringLiteral("False"));
    EXPECT_EQ(savedWord(text, name, "BarkodYazi"), QStringLiteral("KALVORA PDF"));
    EXPECT_EQ(savedReal(text, name, "Width"), 62);
    expectColors(text, block(name));
    EXPECT_EQ(printedValue(name), "KALVORA PDF");
}

TEST_F(MatrixDialogs, CancelLeavesTheBlockAsItWas)
{
    const QByteArray before = saved();
    openByDoubleClick(QStringLiteral("Qr"), [](QDialog& dialog) {
        chooseText(dialog, QStringLiteral("Level"), QStringLiteral("H"));
        click(dialog, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(saved(), before);
}

} // namespace
