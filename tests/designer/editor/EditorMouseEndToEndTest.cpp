// The designer driven as a person drives it: the built Tesmar on the X display this test runs on
// (ctest starts it under xvfb-run), real pointer and key events from xdotool, and the result read
// back from the design Ctrl+S wrote. The block is found on the screen by its colour, so the test
// needs to know nothing of the window's menus and toolbars; the same grab gives the zoom in
// pixels per millimetre.

#include "GuiApplication.h"
#include "SavedDesign.h"
#include "designer/mainwindow/DefaultLabel.h"
#include "designer/mainwindow/StartupSettings.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace kalvora;

namespace {

const QString BlockName = QStringLiteral("Kutu");
constexpr QRgb Marker = 0xFFC81E7A; // the block's fill, a colour nothing else in the window has

// The block, in millimetres: whole pixels at 200 % and 96 dpi (25.4 mm = 192 px).
constexpr double Left = 12.7, Top = 12.7, Width = 25.4, Height = 12.7;

// An 80 x 40 mm label holding one rectangle of the marker colour without an outline.
void writeDesign(const QString& path)
{
    std::unique_ptr<BlockDocument> doc = app::makeDefaultLabel();
    doc->root().AddBlock(findBlockClass("Rect")->create());
    Block& rect = *doc->root().child(0);
    rect.setBlockName(BlockName);
    rect.Fill.Color = Marker;
    rect.Fill.Style = FillStyleType::FillSolid;
    rect.Stroke.Clear = true;
    rect.SetBounds(Left, Top, Width, Height, 0, false);
    QString error;
    ASSERT_TRUE(fileformat::SaveToTextFile(*doc, path, &error)) << error.toStdString();
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Polls until `ready` holds; false when 20 seconds pass first.
template <class Condition> bool waitFor(Condition ready)
{
    const QDeadlineTimer deadline(20000);
    while (!ready()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Runs xdotool with the arguments to its end (20 seconds at most); its output.
QString xdotool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// Presses the left button at `from`, moves in two steps to `to` and releases there.
void drag(QPoint from, QPoint to)
{
    const QPoint half = (from + to) / 2;
    const auto n = [](int v) { return QString::number(v); };
    xdotool({"mousemove", n(from.x()), n(from.y()), "mousedown", "1", "mousemove", n(half.x()), n(half.y()),
             "mousemove", n(to.x()), n(to.y()), "mouseup", "1"});
}

// The bounding box of the screen's pixels of the marker colour; empty when there are none.
QRect markerOnScreen()
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            if (line[x] == Marker)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Waits until the marker's box is the same in two grabs in a row and `fits` it; the box, or an
// empty one when that never happened.
template <class Fits> QRect settledMarker(Fits fits)
{
    QRect previous, box;
    const bool settled = waitFor([&] {
        previous = std::exchange(box, markerOnScreen());
        return box.isValid() && box == previous && fits(box);
    });
    return settled ? box : QRect();
}

// Within a few pixels: the grips drawn on the selected block may hide the fill's edge.
bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 3;
}

} // namespace

TEST(EditorMouseEndToEnd, DraggingTheBlockAndItsCornerGripIsWhatCtrlSSaves)
{
    kalvora::testing::ensureApplication();
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    app::writeStartScreenVisible(config + QStringLiteral("/Kalvora/ayarlar.ini"), false);
    const QString design = home.filePath(QStringLiteral("kutu.bed"));
    writeDesign(design);
    const QByteArray before = bytes(design);

    QProcess tesmar; // its destructor ends the designer on every way out of the test
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tesmar.setProcessEnvironment(env);
    tesmar.start(QStringLiteral(KALVORA_BINARY_DIR "/bin/Tesmar"), {design});
    ASSERT_TRUE(tesmar.waitForStarted()) << tesmar.errorString().toStdString();

    const QString window = xdotool({"search", "--sync", "--onlyvisible", "--name", "kutu.bed"}).section('\n', 0, 0);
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
