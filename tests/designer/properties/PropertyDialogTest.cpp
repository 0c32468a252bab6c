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
#include <QTimer>

using namespace kalvora;
using namespace kalvora::properties::testing;

namespace {

using Change = void (*)(QDialog&);

struct Expected {
    const char* block;
    const char* property;
    const char* value;
};

struct Row {
    const char* name;
    const char* block;
    Entry entry;
    const char* dialogClass;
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
    setNumber(d, QStringLiteral("Açı"), 15);
}

void changeFont(QDialog& d)
{
    showTab(d, QStringLiteral("Yazı Tipi "));
    chooseText(d, QStringLiteral("Yazı Tipi"), QStringLiteral("DejaVu Sans"));
    chooseText(d, QStringLiteral("Boyut"), QStringLiteral("14"));
    for (const char* toggle : {"Kalın", "İtalik", "Üstü Çizili"})
        click(d, QString::fromUtf8(toggle));
    pickColor(d, QStringLiteral("Yazı Rengi"), QColor(255, 0, 0));
}

void changeColours(QDialog& d)
{
    pickColor(d, QStringLiteral("Çizgi Rengi"), QColor(0, 0, 255));
    pickColor(d, QStringLiteral("Arka Renk"), QColor(0, 128, 0));
}

void changeAlignment(QDialog& d)
{
    click(d, QStringLiteral("Sağa Hizala"));
    click(d, QStringLiteral("Alta Hizala"));
}

void typeText(QDialog& d)
{
    showTab(d, QStringLiteral(" Kaynak "));
    click(d, QStringLiteral("Ekran"));
    typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("Merhaba"));
}

void unwrap(QDialog& d)
{
    click(d, QStringLiteral("Sözcük Kaydır"));
}

const std::vector<Change> TextChanges{changePosition, changeFont, changeColours, changeAlignment, typeText};

// The box at (12.5, 7.25) sized 30 x 15.5 turned by 15 degrees clockwise about its centre
// (27.5, 15): the origin moves to (27.5 - 15 cos 15 + 7.75 sin 15, 15 - 15 sin 15 - 7.75 cos 15).
constexpr const char* TurnedLeft = "15.01696";
constexpr const char* TurnedTop = "3.63179";

// `stroke`: the blue outline with the block's own opacity kept.
std::vector<Expected> textExpected(const char* block, const char* caption, const char* style,
                                   const char* stroke = "-16776961") // 0xFF0000FF
{
    return {{block, "Left", TurnedLeft},
            {block, "Top", TurnedTop},
            {block, "Width", "30"},
            {block, "Height", "15.5"},
            {block, "Angle", "15"},
            {block, "EkranVeriText", "Merhaba"},
            {block, "Stroke.Color", stroke},
            {block, "Fill.Color", "-16744448"}, // 0xFF008000
            {caption, "Text", "Merhaba"},
            {caption, "EkranVeriText", "Merhaba"},
            {caption, "FontFamily", "DejaVu Sans"},
            {caption, "FontSize", "14"},
            {caption, "FontStyle", style},
            {caption, "Fill.Color", "-65536"}, // 0xFFFF0000
            {caption, "TextAlign", "TextAlignFar"},
            {caption, "VerticalTextAlign", "TextAlignFar"}};
}

template <class T> std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr const char* PlainStyle =
    "TextFontStyleRegular, TextFontStyleBold, TextFontStyleItalic, TextFontStyleStrikeout";
constexpr const char* BoldItalicStyle = "TextFontStyleRegular, TextFontStyleBold, TextFontStyleItalic, "
                                        "TextFontStyleBoldItalic, TextFontStyleStrikeout";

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

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class PropertyDialogTest : public PropertyWindowFixture, public ::testing::TestWithParam<Row> {};

TEST_P(PropertyDialogTest, ConfirmedDialogWritesEveryControl)
{
    const Row& row = GetParam();
    QString opened;
    onModalDialog([&](QDialog& d) {
        opened = d.objectName();
        for (Change change : row.changes)
            change(d);
        click(d, QStringLiteral("&Tamam"));
    });
    open(QString::fromLatin1(row.block), row.entry);
    EXPECT_EQ(opened, QString::fromLatin1(row.dialogClass));
    const QByteArray text = saved();
    for (const Expected& e : row.expected) {
        const QString value = savedText(text, QString::fromLatin1(e.block), e.property);
        bool number = false;
        const double expected = QString::fromUtf8(e.value).toDouble(&number);
        if (number)
            EXPECT_NEAR(value.toDouble(), expected, 1e-4) << e.block << "." << e.property;
        else
            EXPECT_EQ(value, QString::fromUtf8(e.value)) << e.block << "." << e.property;
    }
}

// One undo step takes back everything the dialog wrote.
TEST_P(PropertyDialogTest, UndoTakesBackTheWholeDialog)
{
    const Row& row = GetParam();
    const QByteArray before = saved();
    onModalDialog([&](QDialog& d) {
        for (Change change : row.changes)
            change(d);
        click(d, QStringLiteral("&Tamam"));
    });
    open(QString::fromLatin1(row.block), row.entry);
    ASSERT_TRUE(window->actions().geriAl->isEnabled());
    window->actions().geriAl->trigger();
    EXPECT_EQ(saved(), before);
}

TEST_P(PropertyDialogTest, CancelChangesNothing)
{
    const Row& row = GetParam();
    const QByteArray before = saved();
    onModalDialog([&](QDialog& d) {
        for (Change change : row.changes)
            change(d);
        click(d, QStringLiteral("&Vazgeç"));
    });
    open(QString::fromLatin1(row.block), row.entry);
    EXPECT_EQ(saved(), before);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PropertyDialogTest, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class PropertyEdgeTest : public PropertyWindowFixture, public ::testing::Test {};

// A plain text block and a gallery shape have no dialog: a double-click opens none.
TEST_F(PropertyEdgeTest, PlainTextAndGalleryShapeOpenNoDialog)
{
    for (const char* name : {"Yazi", "Ucgen"}) {
        bool dialogShown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        open(QString::fromLatin1(name), Entry::DoubleClick);
        QApplication::processEvents();
        EXPECT_FALSE(dialogShown) << name;
    }
}

// Choosing a field acts at once: "&Vazgeç" leaves the block bound to that field name.
TEST_F(PropertyEdgeTest, ChosenFieldStaysAfterCancel)
{
    onModalDialog([](QDialog& d) {
        showTab(d, QStringLiteral(" Kaynak "));
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("FIYAT"));
        click(d, QStringLiteral("&Vazgeç"));
    });
    open(QStringLiteral("Kutu"), Entry::DoubleClick);
    EXPECT_EQ(block(QStringLiteral("Kutu")).DataVeriText, QStringLiteral("FIYAT"));
    EXPECT_FALSE(block(QStringLiteral("Kutu")).DataVeri);
}

TEST_F(PropertyEdgeTest, DatabaseSourceWritesTheFieldIntoTheCaption)
{
    onModalDialog([](QDialog& d) {
        click(d, QStringLiteral("Database"));
        chooseText(d, QStringLiteral("Alanlar:"), QStringLiteral("URUN"));
        click(d, QStringLiteral("&Tamam"));
    });
    open(QStringLiteral("Kutu"), Entry::ContextMenu);
    const QByteArray text = saved();
    EXPECT_EQ(savedText(text, QStringLiteral("Kutu"), "DataVeri"), QStringLiteral("True"));
    EXPECT_EQ(savedText(text, QStringLiteral("Kutu"), "EkranVeri"), QStringLiteral("False"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "DataVeriText"), QStringLiteral("URUN"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "Text"), QStringLiteral("URUN"));
}

TEST_F(PropertyEdgeTest, WithoutDataSourceDatabaseCannotBeChosen)
{
    window->document()->Paper().DataKullan = false;
    bool enabled = true;
    onModalDialog([&](QDialog& d) {
        enabled = control(d, QStringLiteral("Database"))->isEnabled();
        click(d, QStringLiteral("&Vazgeç"));
    });
    open(QStringLiteral("Kutu"), Entry::DoubleClick);
    EXPECT_FALSE(enabled);
}

// "Script" shows the script in the memo and offers "Formül"; switching back shows the typed text.
TEST_F(PropertyEdgeTest, ScriptSourceWritesTheScript)
{
    onModalDialog([](QDialog& d) {
        showTab(d, QStringLiteral(" Kaynak "));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("elle"));
        click(d, QStringLiteral("Script"));
        EXPECT_TRUE(control(d, QStringLiteral("Formül"))->isVisibleTo(&d));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("1+2"));
        click(d, QStringLiteral("Ekran"));
        EXPECT_FALSE(control(d, QStringLiteral("Formül"))->isVisibleTo(&d));
        click(d, QStringLiteral("Script"));
        click(d, QStringLiteral("&Tamam"));
    });
    open(QStringLiteral("Elips"), Entry::DoubleClick);
    const QByteArray text = saved();
    EXPECT_EQ(savedText(text, QStringLiteral("Elips"), "ScriptText"), QStringLiteral("1+2"));
    EXPECT_EQ(savedText(text, QStringLiteral("Elips"), "Script"), QStringLiteral("True"));
    EXPECT_EQ(savedText(text, QStringLiteral("ElipsYazi"), "Text"), QStringLiteral("1+2"));
}

// The source buttons call the main window's hooks: "Formül" replaces the memo, "Format" shows the
// format it set.
TEST_F(PropertyEdgeTest, FormatAndFormulaButtonsUseTheHooks)
{
    window->propertyHooks().buildFormula = [](QWidget*, const QString& expression, const PaperOptions*) {
        return std::optional<QString>(expression + QStringLiteral(" + 1"));
    };
    window->propertyHooks().editFormat = [](QWidget*, Block& b) {
        b.GFormat = QStringLiteral("#,##0.00");
        return true;
    };
    onModalDialog([](QDialog& d) {
        click(d, QStringLiteral("Script"));
        typeMemo(d, QStringLiteral("Yazı"), QStringLiteral("2"));
        click(d, QStringLiteral("Formül"));
        click(d, QStringLiteral("Format"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(control(d, QStringLiteral("Geçerli Format")))->text(),
                  QStringLiteral("#,##0.00"));
        click(d, QStringLiteral("&Tamam"));
    });
    open(QStringLiteral("Kutu"), Entry::DoubleClick);
    const QByteArray text = saved();
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "Text"), QStringLiteral("2 + 1"));
    EXPECT_EQ(savedText(text, QStringLiteral("KutuYazi"), "GFormat"), QStringLiteral("#,##0.00"));
}

// A caption size that is none of 1 to 40 leaves the size box empty: "&Tamam" says so and the
// dialog stays open, writing nothing.
TEST_F(PropertyEdgeTest, EmptySizeBoxRefusesToClose)
{
    block(QStringLiteral("Kutu")).caption()->FontSize = 10.5;
    const QByteArray before = saved();
    QString message;
    onModalDialog([&](QDialog& d) {
        setNumber(d, QStringLiteral("X"), 40);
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
    open(QStringLiteral("Kutu"), Entry::DoubleClick);
    EXPECT_EQ(message, properties::texts::SizeNotChosen);
    EXPECT_EQ(saved(), before);
}

} // namespace
