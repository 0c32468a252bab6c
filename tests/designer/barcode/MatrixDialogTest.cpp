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

#include <initializer_list>

using namespace kalvora;
using namespace kalvora::properties::testing;
using kalvora::testing::savedReal;
using kalvora::testing::savedWord;

namespace {

// Colours picked in the dialogs. Their stored form is compared through storedColor.
const QColor Navy(0, 0, 128);
const QColor Yellow(255, 255, 0);

// A colour as the design file holds it: ARGB with the block's own opacity, written as a signed
// 32-bit number.
double storedColor(const QColor& color, std::uint8_t alpha)
{
    // The cast through int32_t turns an ARGB value with the top bit set into a negative number, as
    // the file writes it. With alpha 255 the top byte is 0xFF, so the stored number is negative.
    return double(std::int32_t(storedColorOf(color, alpha)));
}

// Sets both colour buttons. The Data Matrix dialog has only one, so that test calls pickColor
// directly.
void pickColors(QDialog& dialog)
{
    pickColor(dialog, QStringLiteral("Barkod Rengi"), Navy);
    pickColor(dialog, QStringLiteral("Zemin Rengi"), Yellow);
}

void expectColors(const QByteArray& text, const Block& block)
{
    // The expected alpha is read from the block, since picking a colour keeps the block's own
    // opacity.
    EXPECT_EQ(savedReal(text, block.BlockName(), "Stroke.Color"), storedColor(Navy, block.Stroke.Alpha));
    EXPECT_EQ(savedReal(text, block.BlockName(), "Fill.Color"), storedColor(Yellow, block.Fill.Alpha));
}

void confirm(QDialog& dialog)
{
    click(dialog, QStringLiteral("&Tamam"));
}

// Types the value on the source page, sets one position field and confirms.
void typePlaceAndConfirm(QDialog& dialog, const QString& typed, const QString& field, double value)
{
    // Each page is shown before its field is filled, and confirm comes last, so the dialog closes
    // with both edits in place.
    showTab(dialog, QStringLiteral(" Kaynak "));
    typeMemo(dialog, QStringLiteral("Yazı"), typed);
    showTab(dialog, QStringLiteral("Pozisyon "));
    setNumber(dialog, field, value);
    confirm(dialog);
}

// Properties written as words (identifiers, booleans, strings) or as numbers.
void expectSaved(const QByteArray& text, const QString& name,
                 std::initializer_list<std::pair<const char*, const char*>> words,
                 std::initializer_list<std::pair<const char*, double>> numbers)
{
    // Every listed property is checked even after an earlier one fails. Each failure names its
    // property.
    for (const auto& [property, word] : words)
        EXPECT_EQ(savedWord(text, name, property), QString::fromUtf8(word)) << property;
    for (const auto& [property, number] : numbers)
        EXPECT_EQ(savedReal(text, name, property), number) << property;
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
        showTab(dialog, QStringLiteral("Pozisyon "));
        setNumber(dialog, QStringLiteral("X"), 4);
        typePlaceAndConfirm(dialog, QStringLiteral("KALVORA2D"), QStringLiteral("Genişlik"), 17);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Dm");
    expectSaved(text, name,
                {{"Mode", "mdC40"}, {"AutoSize", "False"}, {"BarkodYazi", "KALVORA2D"}, {"EkranVeriText", "KALVORA2D"}},
                {{"CellSize", 0.25}, {"Left", 4}, {"Width", 17}});
    // Both colours hold Navy with alpha 255: the one barcode colour is written to Stroke and Fill
    // alike.
    EXPECT_EQ(savedReal(text, name, "Stroke.Color"), storedColor(Navy, 255));
    EXPECT_EQ(savedReal(text, name, "Fill.Color"), storedColor(Navy, 255));
    // Checked on the block, not the file. The entry pf24X24 is size number 8 in the size list.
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
    // Reads the combo and rejects, so opening the dialog to look does not change the design.
    const auto readFormat = [&shown](QDialog& dialog) {
        shown = qobject_cast<QComboBox*>(control(dialog, QStringLiteral("Format")))->currentText();
        dialog.reject();
    };
    openByDoubleClick(QStringLiteral("Dm"), readFormat);
    EXPECT_EQ(shown, QStringLiteral("pf16X48"));
    // Called before reopening, so the file at path holds the current design. Read back, the size
    // is gone and the combo falls back to pfAuto.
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
        // Not the "(AI)data" form: the plain memo takes the text.
        typePlaceAndConfirm(dialog, QStringLiteral("0109506000134352"), QStringLiteral("Y"), 4);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Gs1");
    expectSaved(text, name,
                {{"Format", "psDM18x18"},
                 {"Mode", "dmeASCII"},
                 {"Fnc1Tipi", "fnc1FirstPosition"},
                 {"Fnc1GirisTipi", "gs1Percent"},
                 {"BarkodYazi", "0109506000134352"}},
                {{"Top", 4}});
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
        // A single click saves Mikro as True. Likewise AutoSize and Güvenli Çizim end as False
        // after one click each.
        click(dialog, QStringLiteral("Mikro"));
        pickColors(dialog);
        typePlaceAndConfirm(dialog, QStringLiteral("Kalvora 2D"), QStringLiteral("Yükseklik"), 15);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Qr");
    expectSaved(text, name,
                {{"Level", "QrEccLevelM"}, {"Mode", "QrBytes"}, {"Mikro", "True"}, {"BarkodYazi", "Kalvora 2D"}},
                {{"Mask", 4}, {"Version", 4}, {"Height", 15}});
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
        typePlaceAndConfirm(dialog, QStringLiteral("KALVORA PDF"), QStringLiteral("Genişlik"), 62);
    });
    const QByteArray text = saved();
    const QString name = QStringLiteral("Pdf");
    expectSaved(text, name,
                {{"Hata", "psPDF417Error3"},
                 {"Mode", "psPDF417Alphanumeric"},
                 {"Kind", "pkTruncated"},
                 {"GuvenliCizim", "False"},
                 {"BarkodYazi", "KALVORA PDF"}},
                {{"SatirSayisi", 8}, {"SutunSayisi", 4}, {"Width", 62}});
    expectColors(text, block(name));
    EXPECT_EQ(printedValue(name), "KALVORA PDF");
}

TEST_F(MatrixDialogs, CancelLeavesTheBlockAsItWas)
{
    // The text is taken before opening and compared after cancelling, so the level H chosen in the
    // dialog must be dropped.
    const QByteArray before = saved();
    openByDoubleClick(QStringLiteral("Qr"), [](QDialog& dialog) {
        chooseText(dialog, QStringLiteral("Level"), QStringLiteral("H"));
        click(dialog, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(saved(), before);
}

} // namespace
