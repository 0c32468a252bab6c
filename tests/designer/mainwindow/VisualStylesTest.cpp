// The "Görünüm" menu: the system's look and the eight colour styles, each readable, the choice
// kept in the settings file for the next start.

#include "ShellTestSupport.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/mainwindow/VisualStyles.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>

using namespace kalvora::app;
using namespace kalvora::app::testing;

namespace {

const char* const ColourStyles[] = {"AMETHYSTKAMRI",    "AQUALIGHTSLATE", "EMERALDLIGHTSLATE", "ICEBERGCLASSICO",
                                    "LAVENDERCLASSICO", "SAPPHIREKAMRI",  "SLATECLASSICO",     "SMOKEYQUARTZKAMRI"};

// Relative luminance and contrast ratio as WCAG 2.x defines them.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ColourStyleTest : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST(VisualStylesTest, MenuOffersTheSystemLookAndTheEightStyles)
{
    QStringList expected{QStringLiteral("Sistem")};
    for (const char* name : ColourStyles)
        expected << QLatin1String(name);
    EXPECT_EQ(visualStyleNames(), expected);
}

// Text on every surface of the style reaches WCAG's 4.5:1 for normal text.
TEST_P(ColourStyleTest, TextIsReadableOnEverySurface)
{
    const StyleColorPairs pairs = visualStyleColors(QLatin1String(GetParam()));
    ASSERT_EQ(pairs.size(), 5u);
    for (const auto& [background, text] : pairs)
        EXPECT_GE(contrast(background, text), 4.5)
            << background.name().toStdString() << " / " << text.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Styles, ColourStyleTest, ::testing::ValuesIn(ColourStyles),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The style chosen from the menu colours the application, is written to the settings file and is
// the checked entry of the next window.
TEST(VisualStylesTest, ChosenStyleIsKeptAcrossStarts)
{
    ScratchShell shell;
    {
        TForm1 window(shell.environment);
        QAction* sapphire = nullptr;
        for (QAction* item : window.actions().gorunum->actions()) {
            if (item->text() == QLatin1String("SAPPHIREKAMRI"))
                sapphire = item;
        }
        ASSERT_NE(sapphire, nullptr);
        sapphire->trigger();
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xEAF0F8));
        EXPECT_EQ(QSettings(shell.environment.settingsFile, QSettings::IniFormat).value("Gorunum/Stil").toString(),
                  QStringLiteral("SAPPHIREKAMRI"));
    }
    TForm1 next(shell.environment);
    EXPECT_EQ(next.actions().gorunum->checkedAction()->text(), QStringLiteral("SAPPHIREKAMRI"));
    next.actions().gorunum->actions().constFirst()->trigger();
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}
