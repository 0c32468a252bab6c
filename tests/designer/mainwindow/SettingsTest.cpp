// The settings file "ayarlar.ini": each key written to a file, the main window started on it and
// the view or editor property read back; the settings dialog driven through its menu entry.

#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/ModalDriver.h"
#include "designer/settings/ColorButton.h"
#include "designer/settings/SettingsColor.h"
#include "designer/settings/SettingsDialog.h"
#include "model/document/ViewMetrics.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace kalvora;
using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

// A fatal ASSERT here returns only from this helper, not from the calling test.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// One key of the file: the line written and what the window shows for it.
struct KeyCase {
    const char* name;
    const char* section;
    const char* line;
    std::function<bool(TForm1&)> holds;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Short alias so the table rows fit.
TBlockEditor& view(TForm1& w)
{
    return w.view();
}

// Colour values follow the $00BBGGRR byte order seen in SettingsColorTest: $00FF0000 puts FF in
// the blue byte, giving QColor(0, 0, 255), and 32768 is 0x008000, giving green 128. GridSizeComma
// shows that a comma decimal is accepted. GridStep checks the global SnapStep rather than the
// view, and the two Hidden rows also check the menu action's check mark.
const KeyCase KeyCases[] = {
    {"BirimInch", "Birim", "milimetre=0", [](TForm1& w) { return view(w).unitType() == UnitType::Inch; }},
    {"BirimMillimetre", "Birim", "milimetre=1", [](TForm1& w) { return view(w).unitType() == UnitType::Millimeter; }},
    {"GridFixed", "Grid", "Line=0", [](TForm1& w) { return view(w).GridKind() == TGridKind::gkFixed; }},
    {"GridHidden", "Grid", "Visible=0",
     [](TForm1& w) { return !view(w).ShowGrid() && !w.actions().izgara->isChecked(); }},
    {"GridSnap", "Grid", "Snap=1", [](TForm1& w) { return view(w).SnapToGrid(); }},
    {"GridSize", "Grid", "Size=2.5",
     [](TForm1& w) { return view(w).GridHSize() == 2.5 && view(w).GridVSize() == 2.5; }},
    {"GridSizeComma", "Grid", "Size=2,5", [](TForm1& w) { return view(w).GridHSize() == 2.5; }},
    {"GridStep", "Grid", "Step=0.5", [](TForm1&) { return SnapStep == 0.5f; }},
    {"RulerHidden", "Ruler", "Visible=0",
     [](TForm1& w) { return !view(w).ShowRulers() && !w.actions().cetvel->isChecked(); }},
    {"RulerColorName", "Ruler", "TextColor=clRed", [](TForm1& w) { return view(w).RulerColor() == QColor(Qt::red); }},
    {"RulerColorNumber", "Ruler", "TextColor=32768",
     [](TForm1& w) { return view(w).RulerColor() == QColor(0, 128, 0); }},
    {"GridColor", "Grid", "Color=$00FF0000", [](TForm1& w) { return view(w).GridColor() == QColor(0, 0, 255); }},
    {"ArrowGrips", "Tutamac", "Ok=1", [](TForm1& w) { return view(w).HotArrow(); }},
    {"GripSize", "Tutamac", "With=12", [](TForm1& w) { return view(w).GripSize() == 12; }},
    {"Rough", "Kalite", "Smoth=0", [](TForm1& w) { return !view(w).Smooth(); }},
};

class SettingsKeyTest : public ::testing::TestWithParam<KeyCase> {};

} // namespace

TEST_P(SettingsKeyTest, WindowShowsTheKey)
{
    const KeyCase& c = GetParam();
    ScratchShell shell;
    // The temporary QSettings is destroyed at the end of this statement, so its sync finishes
    // before writeText replaces the file.
    QSettings(shell.environment.settingsFile, QSettings::IniFormat).clear();
    writeText(shell.environment.settingsFile, QByteArray("[") + c.section + "]\n" + c.line + "\n");
    // Built without prompts; the settings are read at construction.
    TForm1 window(shell.environment);
    EXPECT_TRUE(c.holds(window));
}

INSTANTIATE_TEST_SUITE_P(Keys, SettingsKeyTest, ::testing::ValuesIn(KeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A missing file, a malformed line and unreadable values give every default.
TEST(SettingsFileTest, MissingOrMalformedGivesTheDefaults)
{
    ScratchShell shell;
    // An empty entry means no file at all. The other mixes an unclosed section header,
    // non-numeric, negative, unknown-name, huge and non-boolean values, a line with no key and raw
    // control bytes, and every property must still keep its default.
    const QByteArray files[] = {
        {},
        "[Grid\nSize=abc\nStep=-1\nColor=clNoSuchColour\n[Ruler]\nTextColor=-16777201\nVisible=maybe\n"
        "=\n\x01\x02garbage\n[Tutamac]\nWith=1e300\n",
    };
    for (const QByteArray& text : files) {
        // Removed on each pass so the empty case really starts without a file.
        QFile::remove(shell.environment.settingsFile);
        if (!text.isEmpty())
            writeText(shell.environment.settingsFile, text);
        TForm1 window(shell.environment);
        const TBlockEditor& v = window.view();
        EXPECT_EQ(v.unitType(), UnitType::Millimeter);
        EXPECT_EQ(v.GridKind(), TGridKind::gkAuto);
        EXPECT_TRUE(v.ShowGrid());
        EXPECT_FALSE(v.SnapToGrid());
        EXPECT_EQ(v.GridHSize(), 5);
        EXPECT_EQ(SnapStep, 5.0f);
        EXPECT_TRUE(v.ShowRulers());
        EXPECT_EQ(v.RulerColor(), QColor(Qt::blue));
        EXPECT_EQ(v.GridColor(), QColor(Qt::black));
        EXPECT_FALSE(v.HotArrow());
        EXPECT_TRUE(v.Smooth());
        // The defaults are millimetres, an auto grid of 5, snap step 5, blue rulers, a black grid,
        // square grips of size 8 and smooth drawing.
        EXPECT_EQ(v.GripSize(), 8);
    }
}

// The shop's preset file answers each key the user's file does not hold.
TEST(SettingsFileTest, UserFileOverridesTheSystemFile)
{
    ScratchShell shell;
    shell.environment.systemSettingsFile = QDir(shell.dir.path()).filePath(QStringLiteral("sistem.ini"));
    // Size comes from the user file (4) and Snap from the system file, since the user file has no
    // Snap key.
    writeText(shell.environment.systemSettingsFile, "[Grid]\nSize=3\nSnap=1\n");
    writeText(shell.environment.settingsFile, "[Grid]\nSize=4\n");
    TForm1 window(shell.environment);
    EXPECT_EQ(window.view().GridHSize(), 4);
    EXPECT_TRUE(window.view().SnapToGrid());
}

// Grid/Step in inches: a value above 1 counts in hundredths.
TEST(SettingsFileTest, InchStepAboveOneIsHundredths)
{
    ScratchShell shell;
    // In inches "5" is above 1 and becomes 5 / 100 = 0.05, while "0.5" stays 0.5.
    for (const auto& [step, expected] : {std::pair{"5", 0.05f}, std::pair{"0.5", 0.5f}}) {
        writeText(shell.environment.settingsFile, QByteArray("[Birim]\nmilimetre=0\n[Grid]\nStep=") + step + "\n");
        TForm1 window(shell.environment);
        EXPECT_FLOAT_EQ(SnapStep, expected) << step;
    }
}

TEST(SettingsColorTest, NamesAndNumbersRoundTrip)
{
    // Known colours are written by name and others as $00 followed by blue, green and red hex
    // bytes.
    EXPECT_EQ(settingsColorName(QColor(Qt::blue)), QStringLiteral("clBlue"));
    EXPECT_EQ(settingsColorName(QColor(0x12, 0x34, 0x56)), QStringLiteral("$00563412"));
    EXPECT_EQ(parseSettingsColor(QStringLiteral("$00563412")), QColor(0x12, 0x34, 0x56));
    // Names parse case-insensitively; a name without a fixed RGB value and a negative number give
    // no colour.
    EXPECT_EQ(parseSettingsColor(QStringLiteral("clblue")), QColor(Qt::blue));
    EXPECT_FALSE(parseSettingsColor(QStringLiteral("clBtnFace")));
    EXPECT_FALSE(parseSettingsColor(QStringLiteral("-16777201")));
}

namespace {

// Controls are found by accessibleName; a miss records a non-fatal failure and returns nullptr.
template <typename W> W* named(QWidget& root, const QString& name)
{
    for (W* w : root.findChildren<W*>()) {
        if (w->accessibleName() == name)
            return w;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// Opens "Ayarlar" from the menu, lets `change` set the controls, and closes with `button`.
void runSettingsDialog(TForm1& window, std::function<void(TAYARLAR&)> change, const QString& button)
{
    bool seen = false;
    // The handler is registered before the menu action is triggered, because the dialog is shown
    // from inside trigger(); the second callback reports a dialog that never appears.
    whenModal<TAYARLAR>(
        [&](TAYARLAR& dialog) {
            seen = true;
            change(dialog);
            named<QAbstractButton>(dialog, button)->click();
        },
        [] { ADD_FAILURE() << "the settings dialog is not shown"; });
    window.actions().ayarlar->trigger();
    // Fails if the handler never ran, even when the fallback was not reached either.
    EXPECT_TRUE(seen);
}

} // namespace

// Every control of the dialog changes its key, "Tamam" writes them all, and the window shows the
// change at once.
TEST(SettingsDialogTest, TamamWritesEveryKeyAndTheWindowShowsIt)
{
    ScratchShell shell;
    TForm1 window(shell.environment);
    runSettingsDialog(
        window,
        [](TAYARLAR& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Genel Ayarlar"));
            QStringList pages;
            for (int i = 0; i < d.pages()->count(); ++i)
                pages << d.pages()->tabText(i);
            EXPECT_EQ(pages, (QStringList{"Genel", "Izgara", "Tutamaç", "Cetvel"}));
            named<QRadioButton>(d, QStringLiteral("Inch"))->setChecked(true);
            named<QRadioButton>(d, QStringLiteral("Çizgisel"))->setChecked(true);
            named<QCheckBox>(d, QStringLiteral("Nesneler Göster"))->setChecked(false);
            named<QCheckBox>(d, QStringLiteral("Başlangıc ekranını göster"))->setChecked(true);
            named<QDoubleSpinBox>(d, QStringLiteral("Izgara Aralığı"))->setValue(0.25);
            named<QDoubleSpinBox>(d, QStringLiteral("Grid Step"))->setValue(10);
            named<ColorButton>(d, QStringLiteral("Izgara Rengi"))->setColor(Qt::red);
            named<QCheckBox>(d, QStringLiteral("Izgara Göster"))->setChecked(false);
            named<QCheckBox>(d, QStringLiteral("Tuttur"))->setChecked(true);
            named<QRadioButton>(d, QStringLiteral("Nokta"))->setChecked(true);
            named<QRadioButton>(d, QStringLiteral("Ok"))->setChecked(true);
            named<QSpinBox>(d, QStringLiteral("Genişlik"))->setValue(11);
            named<ColorButton>(d, QStringLiteral("Cetvel Yazı Rengi"))->setColor(QColor(0x12, 0x34, 0x56));
            named<ColorButton>(d, QStringLiteral("Cetvel Zemin Rengi"))->setColor(Qt::yellow);
            named<QCheckBox>(d, QStringLiteral("Cetvel Göster"))->setChecked(false);
        },
        QStringLiteral("Tamam"));

    const QSettings file(shell.environment.settingsFile, QSettings::IniFormat);
    // One radio choice writes both keys of its pair: Inch gives milimetre=0 and inc=1, and Nokta
    // gives Line=0 and Dot=1. Colours follow the settings naming, so red and yellow are written by
    // name and the custom colour as $00563412.
    const std::pair<const char*, const char*> written[] = {
        {"Birim/milimetre", "0"},
        {"Birim/inc", "1"},
        {"Kalite/Smoth", "0"},
        {"Kalite/Draft", "1"},
        {"Nesneler/Visible", "0"},
        {"BaslangicEkrani/Visible", "1"},
        {"Grid/Size", "0.25"},
        {"Grid/Step", "10"},
        {"Grid/Color", "clRed"},
        {"Grid/Visible", "0"},
        {"Grid/Snap", "1"},
        {"Grid/Line", "0"},
        {"Grid/Dot", "1"},
        {"Tutamac/Kare", "0"},
        {"Tutamac/Ok", "1"},
        {"Tutamac/With", "11"},
        {"Ruler/TextColor", "$00563412"},
        {"Ruler/BackColor", "clYellow"},
        {"Ruler/Visible", "0"},
    };
    for (const auto& [key, value] : written)
        EXPECT_EQ(file.value(QLatin1String(key)).toString(), QLatin1String(value)) << key;

    // The view reflects the new values at once, with no new window.
    const TBlockEditor& v = window.view();
    EXPECT_EQ(v.unitType(), UnitType::Inch);
    EXPECT_FALSE(v.Smooth());
    EXPECT_DOUBLE_EQ(v.GridHSize(), 0.25);
    // Step 10 in inches counts in hundredths, 10 / 100 = 0.1, as in InchStepAboveOneIsHundredths.
    EXPECT_FLOAT_EQ(SnapStep, 0.1f);
    EXPECT_EQ(v.GridColor(), QColor(Qt::red));
    EXPECT_FALSE(v.ShowGrid());
    EXPECT_FALSE(window.actions().izgara->isChecked());
    EXPECT_TRUE(v.SnapToGrid());
    EXPECT_EQ(v.GridKind(), TGridKind::gkFixed);
    EXPECT_TRUE(v.HotArrow());
    EXPECT_EQ(v.GripSize(), 11);
    EXPECT_EQ(v.RulerColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_FALSE(v.ShowRulers());
}

// "Vazgeç" writes nothing, yet the window applies the file again.
TEST(SettingsDialogTest, VazgecWritesNothing)
{
    ScratchShell shell;
    TForm1 window(shell.environment);
    const QByteArray before = fileBytes(shell.environment.settingsFile);
    // A change made only in the view and not in the file shows whether the file is applied again
    // after the cancel.
    window.view().setShowGrid(false);
    runSettingsDialog(
        window, [](TAYARLAR& d) { named<QCheckBox>(d, QStringLiteral("Tuttur"))->setChecked(true); },
        QStringLiteral("Vazgeç"));
    EXPECT_EQ(fileBytes(shell.environment.settingsFile), before);
    EXPECT_FALSE(window.view().SnapToGrid());
    EXPECT_TRUE(window.view().ShowGrid());
}
