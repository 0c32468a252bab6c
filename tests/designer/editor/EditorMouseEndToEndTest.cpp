// The designer driven as a person drives it: the built Tesmar on the X display this test runs on
// (ctest starts it under xvfb-run), real pointer and key events from xdotool, and the result read
// back from the design Ctrl+S wrote. The block is found on the screen by its colour, so the test
// needs to know nothing of the window's menus and toolbars; the same grab gives the zoom in
// pixels per millimetre.

#include "GuiApplication.h"
#include "MarkedDesignOnScreen.h"
#include "SavedDesign.h"
#include "designer/mainwindow/StartupSettings.h"

#include <cmath>

using namespace kalvora;
using namespace kalvora::testing::onscreen;

TEST(EditorMouseEndToEnd, DraggingTheBlockAndItsCornerGripIsWhatCtrlSSaves)
{
    kalvora::testing::ensureApplication();
    QTemporaryDir home;
    app::writeStartScreenVisible(home.filePath(QStringLiteral("config/Kalvora/ayarlar.ini")), false);
    const QString design = home.filePath(QStringLiteral("kutu.bed"));
    writeMarkedDesign(design);
    const QByteArray before = bytes(design);

    QProcess tesmar; // its destructor ends the designer on every way out of the test
    startTesmar(tesmar, home, {design});

    const QString window = visibleWindow(QStringLiteral("kutu.bed"));
    ASSERT_FALSE(window.isEmpty()) << "no designer window titled with the design";
    const QRect shown = settledMarker([](QRect b) { return std::abs(b.width() - 2 * b.height()) <= 2; });
    ASSERT_TRUE(shown.isValid()) << "the marked block never showed whole";
    const double perMm = shown.width() / Width;

    // The block by 10 x 5 mm, then its right-bottom corner by 8 x 4 mm.
    const QPoint move(int(std::lround(10 * perMm)), int(std::lround(5 * perMm)));
    drag(shown.center(), shown.center() + move);
    const QRect moved =
        settledMarker([&](QRect b) { return b.size() == shown.size() && near(b.topLeft(), shown.topLeft() + move); });
    ASSERT_TRUE(moved.isValid()) << "the block did not follow the mouse";

    const QPoint corner = shown.bottomRight() + QPoint(1, 1) + move;
    const QPoint grow(int(std::lround(8 * perMm)), int(std::lround(4 * perMm)));
    drag(corner, corner + grow);
    const QRect grown = settledMarker([&](QRect b) {
        return near(b.topLeft(), moved.topLeft()) && near(b.bottomRight(), moved.bottomRight() + grow);
    });
    ASSERT_TRUE(grown.isValid()) << "the corner grip did not follow the mouse";

    xdotool({"windowfocus", "--sync", window, "key", "ctrl+s"});
    ASSERT_TRUE(waitFor([&] { return bytes(design) != before; })) << "Ctrl+S wrote nothing";
    tesmar.terminate();
    tesmar.waitForFinished();

    const QByteArray saved = bytes(design);
    const double pixel = 1.0 / perMm; // what one pixel of the mouse is worth
    EXPECT_NEAR(kalvora::testing::savedReal(saved, BlockName, "Left").value_or(-1), Left + move.x() / perMm, pixel);
    EXPECT_NEAR(kalvora::testing::savedReal(saved, BlockName, "Top").value_or(-1), Top + move.y() / perMm, pixel);
    EXPECT_NEAR(kalvora::testing::savedReal(saved, BlockName, "Width").value_or(-1), Width + grow.x() / perMm, pixel);
    EXPECT_NEAR(kalvora::testing::savedReal(saved, BlockName, "Height").value_or(-1), Height + grow.y() / perMm, pixel);
}
