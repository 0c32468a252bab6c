// Each property dialog opened on a block of the real main window through one of its entry
// points, every control changed as a person changes it, confirmed, and the saved design compared.

#include "DialogDriver.h"
#include "PropertyWindowFixture.h"
#include "designer/properties/PropertyTexts.h"
#include "model/document/BlockDocument.h"
#include "model/document/TextBlock.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

using namespace kalvora;
using namespace kalvora::properties::testing;

namespace {

using Change = void (*)(QDialog&);

// One parameterised case: which block to open, through which entry point, the object name the
// opened dialog must have, the changes to make in order, and the saved properties they must
// produce.
struct Row {
    const char* name;
    const char* block;
    Entry entry;
    const char* dialogClass;
    // Plain function pointers, run one after another on the open dialog.
    std::vector<Change> changes;
    std::vector<Expected> expected;
};

// Position, font, colours and alignment, and a typed text: what every text dialog shows.
void changePosition(QDialog& d)
{
    setNumber(d, QStringLiteral("X"), 12.5);
    setNumber(d, QStringLiteral("Y"), 7.25);
    setNumber(d, QStringLiteral("Genişlik"), 30);
    setNumber(d, QStringLiteral("Yükseklik"), 15.5);
    // A turn of 15 degrees makes the saved Left and Top differ from X and Y; see TurnedLeft and
    // TurnedTop.
    setNumber(d, QStringLiteral("Açı"), 15);
}

void changeFont(QDialog& d)
{
    showTab(d, QStringLiteral("Yazı Tipi "));
    chooseText(d, QStringLiteral("Yazı Tipi"), QStringLiteral("DejaVu Sans"));
    chooseText(d, QStringLiteral("Boyut"), QStringLiteral("14"));
    // Each toggle starts off and is clicked once. What the dialog then writes is one of the two
    // style strings PlainStyle or BoldItalicStyle, depending on the dialog.
    for (const char* toggle : {"Kalın", "İtalik", "Üstü Çizili"})
        click(d, QString::fromUtf8(toggle));
    // Red is saved as the signed 32-bit ARGB value 0xFFFF0000, which is -65536.
    pickColor(d, QStringLiteral("Yazı Rengi"), QColor(255, 0, 0));
}

void changeColours(QDialog& d)
{
    pickColor(d, QStringLiteral("Çizgi Rengi"), QColor(0, 0, 255));
    // Blue is saved as -16776961 (0xFF0000FF) and this green as -16744448 (0xFF008000).
    pickColor(d, QStringLiteral("Arka Renk"), QColor(0, 128, 0));
}

void changeAlignment(QDialog& d)
{
    // Right and bottom alignment are both saved as TextAlignFar.
    click(d, QStringLiteral("Sağa Hizala"));
    click(d, QStringLiteral("Alta Hizala"));
}

void typeText(QDialog& d)
{
    showTab(d, QStringLiteral(" Kaynak "));
    // "Ekran" is chosen before typing, so the memo's text is saved as EkranVeriText and becomes
    // the caption's Text.
    click(d, QStringLiteral("Ekran"));
    typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("Merhaba"));
}

void unwrap(QDialog& d)
{
    // Only the Rect row uses this; the saved result it expects is WordWrap False on the caption.
    click(d, QStringLiteral("Sözcük Kaydır"));
}

void changeProportional(QDialog& d)
{
    showTab(d, QStringLiteral("Pozisyon "));
    // For the stretch text this results in Orantili True.
    click(d, QStringLiteral("Orantılı"));
}

// The curve settings both curved texts have; the automatic distance and spacing start on.
void changeCurve(QDialog& d)
{
    showTab(d, QStringLiteral("Pozisyon "));
    click(d, QStringLiteral("Ters"));
    setNumber(d, QStringLiteral("Harf Aralığı"), 7.5);
    // Varalik is saved as 3 from the typed 2.6. The two "Otomatik" clicks turn the automatic
    // settings off, so both are saved False.
    setNumber(d, QStringLiteral("Dışa Uzaklık"), 2.6);
    click(d, QStringLiteral("Merkeze Uzaklık Otomatik"));
    click(d, QStringLiteral("Harf Arası Otomatik"));
}

void changeArch(QDialog& d)
{
    click(d, QStringLiteral("Elips"));
    // These results are saved as Tam True and Kilavuz True, and only on the bezier text row.
    click(d, QStringLiteral("Kılavuz Çizgisini Göster"));
}

// The symbol dialog's place counts in halves.
void changePlace(QDialog& d)
{
    setNumber(d, QStringLiteral("X"), 12.5);
    // With no angle set, Left and Top are saved exactly as typed; Y is 7.5 rather than 7.25
    // because the place counts in halves.
    setNumber(d, QStringLiteral("Y"), 7.5);
    setNumber(d, QStringLiteral("Genişlik"), 30);
    setNumber(d, QStringLiteral("Yükseklik"), 15.5);
}

void changeSymbol(QDialog& d)
{
    chooseText(d, QStringLiteral("Yazı Tipi"), QStringLiteral("DejaVu Sans"));
    auto* grid = qobject_cast<QTableWidget*>(control(d, QStringLiteral("Karakterler")));
    ASSERT_NE(grid, nullptr);
    const int code = 0xD0; // "Ğ" in the single-byte texts of a design
    // The grid is taken as three columns starting at code 32: 0xD0 is 208, 208 - 32 = 176, which
    // gives row 176 / 3 = 58 and column 176 % 3 = 2.
    grid->setCurrentCell((code - 32) / 3, (code - 32) % 3);
    click(d, QStringLiteral("Orantılı"));
}

// "Orantılı" starts on, the mirrors off; "Gömülü" without a file keeps the picture it has.
void changePicture(QDialog& d)
{
    // The expected results are Orantili False, YatayAyna True, DikeyAyna True and EkranVeri False.
    for (const char* check : {"Orantılı", "Yatay Ayna", "Dikey Ayna", "Gömülü"})
        click(d, QString::fromUtf8(check));
    showTab(d, QStringLiteral("Pozisyon "));
    // The same position change as the text dialogs, so positionExpected applies to the picture as
    // well.
    changePosition(d);
}

// The curved texts get no alignment step, unlike TextChanges.
const std::vector<Change> CurvedChanges{changePosition, changeFont, changeColours, typeText};
const std::vector<Change> TextChanges{changePosition, changeFont, changeColours, changeAlignment, typeText};

// The box at (12.5, 7.25) sized 30 x 15.5 turned by 15 degrees clockwise about its centre
// (27.5, 15): the origin moves to (27.5 - 15 cos 15 + 7.75 sin 15, 15 - 15 sin 15 - 7.75 cos 15).
constexpr const char* TurnedLeft = "15.01696";
// Traced: 27.5 - 14.48889 + 2.00585 = 15.01696 and 15 - 3.88229 - 7.48593 = 3.63179. expectSaved
// compares both within 1e-4.
constexpr const char* TurnedTop = "3.63179";

// These are the saved geometry values after changePosition; Left and Top are the turned origin.
std::vector<Expected> positionExpected(const char* block)
{
    return {{block, "Left", TurnedLeft},
            {block, "Top", TurnedTop},
            {block, "Width", "30"},
            {block, "Height", "15.5"},
            {block, "Angle", "15"}};
}

// The font of the caption: DejaVu Sans 14, bold, italic and struck out, red.
std::vector<Expected> fontExpected(const char* caption, const char* style)
{
    // The font is checked on the caption: a separate "...Yazi" block for most dialogs, but the
    // block itself for the stretch text.
    return {{caption, "FontFamily", "DejaVu Sans"},
            {caption, "FontSize", "14"},
            {caption, "FontStyle", style},
            {caption, "Fill.Color", "-65536"}}; // 0xFFFF0000
}

// Fill.Color is the green from changeColours, and both texts are the "Merhaba" typed by typeText.
std::vector<Expected> curveExpected(const char* block)
{
    return {{block, "Ters", "True"},
            {block, "HarfAralik", "7.5"},
            {block, "Varalik", "3"}, // 2.6 rounded
            {block, "VaralikOto", "False"},
            {block, "HarfAralikOto", "False"},
            {block, "BezierTextYazi", "Merhaba"},
            {block, "EkranVeriText", "Merhaba"},
            {block, "Fill.Color", "-16744448"}};
}

// `a` is taken by value, so appending leaves the caller's vector, including the shared constant
// lists, unchanged.
template <class T> std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `stroke`: the blue outline with the block's own opacity kept.
std::vector<Expected> textExpected(const char* block, const char* caption, const char* style,
                                   const char* stroke = "-16776961") // 0xFF0000FF
{
    // The result lists position, then font, then the source, colour and alignment values.
    return joined(joined(positionExpected(block), fontExpected(caption, style)),
                  {{block, "EkranVeriText", "Merhaba"},
                   {block, "Stroke.Color", stroke},
                   {block, "Fill.Color", "-16744448"}, // 0xFF008000
                   {caption, "Text", "Merhaba"},
                   {caption, "EkranVeriText", "Merhaba"},
                   {caption, "TextAlign", "TextAlignFar"},
                   {caption, "VerticalTextAlign", "TextAlignFar"}});
}

// The two style lists differ only in TextFontStyleBoldItalic; each row names the list its dialog
// writes.
constexpr const char* PlainStyle =
    "TextFontStyleRegular, TextFontStyleBold, TextFontStyleItalic, TextFontStyleStrikeout";
constexpr const char* BoldItalicStyle = "TextFontStyleRegular, TextFontStyleBold, TextFontStyleItalic, "
                                        "TextFontStyleBoldItalic, TextFontStyleStrikeout";

// Each row's name becomes the test name suffix. The rows spread the three entry points across
// dialogs, so every entry is exercised.
std::vector<Row> rows()
{
    return {
        {"Rect", "Kutu", Entry::DoubleClick, "TRect_Ozellik", joined(TextChanges, {unwrap}),
         joined(textExpected("Kutu", "KutuYazi", PlainStyle), {{"KutuYazi", "WordWrap", "False"}})},
        {"YaziYazOpensTheRectangleDialog", "YKutu", Entry::Toolbar, "TRect_Ozellik", TextChanges,
         textExpected("YKutu", "YKutuYazi", PlainStyle, "255")}, // its outline is transparent
        {"RoundRect", "Yuvarlak", Entry::ContextMenu, "TRoundRect_ozellik", TextChanges,
         textExpected("Yuvarlak", "YuvarlakYazi", BoldItalicStyle)},
        {"Ellipse", "Elips", Entry::DoubleClick, "TEllipse_ozellik", TextChanges,
         textExpected("Elips", "ElipsYazi", BoldItalicStyle)},
        {"StretchText",
         "Oto",
         Entry::Toolbar,
         "Totoyazi_ozellik",
         {changePosition, changeFont, typeText, changeProportional},
         joined(joined(positionExpected("Oto"), fontExpected("Oto", BoldItalicStyle)),
                {{"Oto", "Text", "Merhaba"}, {"Oto", "EkranVeriText", "Merhaba"}, {"Oto", "Orantili", "True"}})},
        {"BezierText", "Yay", Entry::DoubleClick, "Tbeziertext_ozellik",
         joined(CurvedChanges, {changeCurve, changeArch}),
         joined(joined(positionExpected("Yay"), fontExpected("YayYazi", PlainStyle)),
                joined(curveExpected("Yay"), {{"Yay", "Tam", "True"},
                                              {"Yay", "Kilavuz", "True"},
                                              {"Yay", "Stroke.Color", "255"}}))}, // a transparent outline
        {"CurvedText", "Egri", Entry::ContextMenu, "Tcurvedtext", joined(CurvedChanges, {changeCurve}),
         joined(joined(positionExpected("Egri"), fontExpected("EgriYazi", PlainStyle)),
                joined(curveExpected("Egri"), {{"Egri", "Stroke.Color", "-16776961"}}))},
        {"Symbol",
         "Sembol",
         Entry::DoubleClick,
         "Tsemboloz",
         {changePlace, changeSymbol},
         {{"Sembol", "Left", "12.5"},
          {"Sembol", "Top", "7.5"},
          {"Sembol", "Width", "30"},
          {"Sembol", "Height", "15.5"},
          {"Sembol", "FontFamily", "DejaVu Sans"},
          {"Sembol", "EkranVeriText", "Ğ"},
          {"Sembol", "Orantili", "True"}}},
        {"Picture",
         "Resim",
         Entry::Toolbar,
         "Tresimozellik_form",
         {changePicture},
         joined(positionExpected("Resim"), {{"Resim", "Orantili", "False"},
                                            {"Resim", "YatayAyna", "True"},
                                            {"Resim", "DikeyAyna", "True"},
                                            {"Resim", "EkranVeri", "False"}})},
        {"PlainBlockGeneral",
         "Genel",
         Entry::Toolbar,
         "Tgenel_ozellikleri",
         {changePosition},
         {{"Genel", "Left", TurnedLeft},
          {"Genel", "Top", TurnedTop},
          {"Genel", "Width", "30"},
          {"Genel", "Height", "15.5"},
          {"Genel", "Angle", "15"}}},
    };
}

// This lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class PropertyDialogTest : public PropertyWindowFixture, public ::testing::TestWithParam<Row> {};

TEST_P(PropertyDialogTest, ConfirmedDialogWritesEveryControl)
{
    const Row& row = GetParam();
    QString opened;
    open(QString::fromLatin1(row.block), row.entry, [&](QDialog& d) {
        // The object name records which dialog the entry actually opened; it is compared after the
        // dialog closes.
        opened = d.objectName();
        for (Change change : row.changes)
            change(d);
        // Confirming closes the modal dialog, so open() can return.
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(opened, QString::fromLatin1(row.dialogClass));
    expectSaved(saved(), row.expected);
}

// One undo step takes back everything the dialog wrote.
TEST_P(PropertyDialogTest, UndoTakesBackTheWholeDialog)
{
    const Row& row = GetParam();
    // The baseline is taken by saving first, so both sides are file text written the same way.
    const QByteArray before = saved();
    open(QString::fromLatin1(row.block), row.entry, [&](QDialog& d) {
        for (Change change : row.changes)
            change(d);
        click(d, QStringLiteral("&Tamam"));
    });
    ASSERT_TRUE(window->actions().geriAl->isEnabled());
    // A single trigger must restore the saved text byte for byte, so the dialog's writes must form
    // one undo step.
    window->actions().geriAl->trigger();
    EXPECT_EQ(saved(), before);
}

TEST_P(PropertyDialogTest, CancelChangesNothing)
{
    const Row& row = GetParam();
    const QByteArray before = saved();
    open(QString::fromLatin1(row.block), row.entry, [&](QDialog& d) {
        for (Change change : row.changes)
            change(d);
        // Cancelling after every change must leave the saved text identical.
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(saved(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PropertyDialogTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class PropertyEdgeTest : public PropertyWindowFixture, public ::testing::Test {};

// A plain text block and a gallery shape have no dialog: a double-click opens none.
TEST_F(PropertyEdgeTest, PlainTextAndGalleryShapeOpenNoDialog)
{
    // The close is queued before each double-click. If a modal dialog opens, the timer runs inside
    // its loop and closes it, so the test fails instead of hanging.
    for (const char* name : {"Yazi", "Ucgen"}) {
        bool dialogShown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        trigger(QString::fromLatin1(name), Entry::DoubleClick);
        // When no dialog opened the timer is still pending; this runs it now, so it cannot fire
        // during the next name's double-click.
        QApplication::processEvents();
        EXPECT_FALSE(dialogShown) << name;
    }
}

// "&Vazgeç" takes back a field chosen in the list, though the list binds the block at once.
TEST_F(PropertyEdgeTest, ChosenFieldIsTakenBackOnCancel)
{
    const QString bound = block(QStringLiteral("Kutu")).DataVeriText;
    // The field must not already be bound, or the final check would prove nothing.
    ASSERT_NE(bound, QStringLiteral("FIYAT"));
    open(QStringLiteral("Kutu"), Entry::DoubleClick, [](QDialog& d) {
        showTab(d, QStringLiteral(" Kaynak "));
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("FIYAT"));
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_EQ(block(QStringLiteral("Kutu")).DataVeriText, bound);
    // The source also stays off Database after cancelling.
    EXPECT_FALSE(block(QStringLiteral("Kutu")).DataVeri);
}

TEST_F(PropertyEdgeTest, DatabaseSourceWritesTheFieldIntoTheCaption)
{
    open(QStringLiteral("Kutu"), Entry::ContextMenu, [](QDialog& d) {
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("URUN"));
        click(d, QStringLiteral("&Tamam"));
    });
    const QByteArray text = saved();
    // The block records Database as its source, while the caption gets the field name both as its
    // bound field and as its shown text.
    EXPECT_EQ(savedText(text, QStringLiteral("Kutu"), "DataVeri"), QStringLiteral("True"));
    EXPECT_EQ(savedText(text, QStringLiteral("Kutu"), "EkranVeri"), QStringLiteral("False"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "DataVeriText"), QStringLiteral("URUN"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "Text"), QStringLiteral("URUN"));
}

TEST_F(PropertyEdgeTest, WithoutDataSourceDatabaseCannotBeChosen)
{
    // Data use is switched off before the dialog opens, because the dialog reads it when shown.
    window->document()->Paper().DataKullan = false;
    bool enabled = true;
    open(QStringLiteral("Kutu"), Entry::DoubleClick, [&](QDialog& d) {
        enabled = control(d, QStringLiteral("Database"))->isEnabled();
        click(d, QStringLiteral("&Vazgeç"));
    });
    EXPECT_FALSE(enabled);
}

// "Script" shows the script in the memo and offers "Formül"; switching back shows the typed text.
TEST_F(PropertyEdgeTest, ScriptSourceWritesTheScript)
{
    open(QStringLiteral("Elips"), Entry::DoubleClick, [](QDialog& d) {
        showTab(d, QStringLiteral(" Kaynak "));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("elle"));
        // The typed "elle" is dropped by the switch: neither the saved script nor the caption text
        // has it.
        click(d, QStringLiteral("Script"));
        EXPECT_TRUE(control(d, QStringLiteral("Formül"))->isVisibleTo(&d));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("1+2"));
        click(d, QStringLiteral("Ekran"));
        EXPECT_FALSE(control(d, QStringLiteral("Formül"))->isVisibleTo(&d));
        click(d, QStringLiteral("Script"));
        click(d, QStringLiteral("&Tamam"));
    });
    const QByteArray text = saved();
    EXPECT_EQ(savedText(text, QStringLiteral("Elips"), "ScriptText"), QStringLiteral("1+2"));
    EXPECT_EQ(savedText(text, QStringLiteral("Elips"), "Script"), QStringLiteral("True"));
    // The caption shows the script text itself.
    EXPECT_EQ(savedText(text, QStringLiteral("ElipsYazi"), "Text"), QStringLiteral("1+2"));
}

// The source buttons call the main window's hooks: "Formül" replaces the memo, "Format" shows the
// format it set.
TEST_F(PropertyEdgeTest, FormatAndFormulaButtonsUseTheHooks)
{
    // The hooks are replaced before the dialog opens. buildFormula appends " + 1", so the typed
    // "2" becomes "2 + 1".
    window->propertyHooks().buildFormula = [](QWidget*, const QString& expression, const PaperOptions*) {
        return std::optional<QString>(expression + QStringLiteral(" + 1"));
    };
    // editFormat sets GFormat on the block it is given and returns true, and the dialog then shows
    // that format in "Geçerli Format".
    window->propertyHooks().editFormat = [](QWidget*, Block& b) {
        b.GFormat = QStringLiteral("#,##0.00");
        return true;
    };
    open(QStringLiteral("Kutu"), Entry::DoubleClick, [](QDialog& d) {
        click(d, QStringLiteral("Script"));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("2"));
        click(d, QStringLiteral("Formül"));
        click(d, QStringLiteral("Format"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(control(d, QStringLiteral("Geçerli Format")))->text(),
                  QStringLiteral("#,##0.00"));
        click(d, QStringLiteral("&Tamam"));
    });
    const QByteArray text = saved();
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "Text"), QStringLiteral("2 + 1"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "GFormat"), QStringLiteral("#,##0.00"));
}

// A caption size that is none of 1 to 40 leaves the size box empty: "&Tamam" says so and the
// dialog stays open, writing nothing.
TEST_F(PropertyEdgeTest, EmptySizeBoxRefusesToClose)
{
    // 10.5 is not among the sizes 1 to 40, so the size box opens empty. Changing X gives the
    // dialog something it would write.
    block(QStringLiteral("Kutu")).caption()->FontSize = 10.5;
    const QByteArray before = saved();
    QString message;
    open(QStringLiteral("Kutu"), Entry::DoubleClick, [&](QDialog& d) {
        setNumber(d, QStringLiteral("X"), 40);
        // The reply is queued before "&Tamam" because the message box blocks that click. Inside
        // the box's loop the dialog must still be visible, and it is then cancelled.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
            EXPECT_TRUE(d.isVisible());
            click(d, QStringLiteral("&Vazgeç"));
        });
        click(d, QStringLiteral("&Tamam"));
    });
    EXPECT_EQ(message, properties::texts::SizeNotChosen);
    EXPECT_EQ(saved(), before);
}

} // namespace
