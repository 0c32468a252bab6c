// The palettes' width and visibility from the settings file, applied again with the settings, and
// the width the splitter beside them leaves written back.

#include "designer/mainwindow/MainWindow.h"
#include "designer/palette/PaletteDock.h"
#include "mainwindow/ShellTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora::app {
namespace {

using namespace testing;

void writePalette(const QString& file, const char* visible, const char* width)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Nesneler/Visible"), QLatin1String(visible));
    settings.setValue(QStringLiteral("Nesneler/Width"), QLatin1String(width));
}

QString storedWidth(const QString& file)
{
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("Nesneler/Width")).toString();
}

void sendMouse(QWidget& window, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, {});
    QApplication::sendEvent(&window, &event);
}

TEST(PaletteSettings, WidthAndVisibilityComeFromTheFileAndAreAppliedAgain)
{
    ScratchShell shell;
    writePalette(shell.environment.settingsFile, "1", "260");
    TForm1 window(shell.environment);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.palette().isVisible());
    EXPECT_EQ(window.palette().width(), 260);

    writePalette(shell.environment.settingsFile, "0", "260");
    window.ApplySettings();
    EXPECT_FALSE(window.palette().isVisible());
    writePalette(shell.environment.settingsFile, "1", "300");
    window.ApplySettings();
    QTest::qWait(50);
    EXPECT_TRUE(window.palette().isVisible());
    EXPECT_EQ(window.palette().width(), 300);
}

TEST(PaletteSettings, MovingTheSplitterWritesTheWidthBack)
{
    ScratchShell shell;
    TForm1 window(shell.environment);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const PaletteDock& palette = window.palette();
    EXPECT_EQ(palette.width(), 214) << "the default";
    EXPECT_EQ(storedWidth(shell.environment.settingsFile), QString()) << "nothing written by showing";

    // The splitter is the gap between the palettes and the label's view.
    const QRect dock = palette.geometry();
    const int gapLeft = dock.right() + 1;
    const int gapRight = window.centralWidget()->geometry().left() - 1;
    const QPoint grip((gapLeft + gapRight) / 2, dock.center().y());
    sendMouse(window, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The window lays out each move a moment later, as a person's hand would leave it time to.
    for (const int dx : {20, 40}) {
        sendMouse(window, QEvent::MouseMove, grip + QPoint(dx, 0), Qt::LeftButton);
        QTest::qWait(20);
    }
    sendMouse(window, QEvent::MouseButtonRelease, grip + QPoint(40, 0), Qt::NoButton);
    QTest::qWait(20);

    EXPECT_EQ(palette.width(), 254);
    EXPECT_EQ(storedWidth(shell.environment.settingsFile), QStringLiteral("254"));
}

} // namespace
} // namespace kalvora::app
