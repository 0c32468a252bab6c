#pragma once

// Driving the built Tesmar on the X display a test runs on (ctest starts it under xvfb-run):
// a design with one block of a colour nothing else in the window has, found on the screen by that
// colour, and real pointer and key events from xdotool.

#include "designer/mainwindow/DefaultLabel.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>

namespace kalvora::testing::onscreen {

inline const QString BlockName = QStringLiteral("Kutu");
constexpr QRgb Marker = 0xFFC81E7A; // the block's fill

// The block, in millimetres: whole pixels at 200 % and 96 dpi (25.4 mm = 192 px).
constexpr double Left = 12.7, Top = 12.7, Width = 25.4, Height = 12.7;

// An 80 x 40 mm label holding one rectangle of the marker colour without an outline.
inline void writeMarkedDesign(const QString& path)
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

inline QByteArray bytes(const QString& path)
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
inline QString xdotool(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The first visible window whose title matches `name`, waiting for it; empty when none shows.
inline QString visibleWindow(const QString& name)
{
    return xdotool({"search", "--sync", "--onlyvisible", "--name", name}).section('\n', 0, 0);
}

// Starts Tesmar with `arguments` on this display, with the home, settings and state folders in
// `home` (the settings in home/config, the state in home/state).
inline void startTesmar(QProcess& tesmar, const QTemporaryDir& home, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tesmar.setProcessEnvironment(env);
    tesmar.start(QStringLiteral(KALVORA_BINARY_DIR "/bin/Tesmar"), arguments);
    ASSERT_TRUE(tesmar.waitForStarted()) << tesmar.errorString().toStdString();
}

// Presses the left button at `from`, moves in two steps to `to` and releases there.
inline void drag(QPoint from, QPoint to)
{
    const QPoint half = (from + to) / 2;
    const auto n = [](int v) { return QString::number(v); };
    xdotool({"mousemove", n(from.x()), n(from.y()), "mousedown", "1", "mousemove", n(half.x()), n(half.y()),
             "mousemove", n(to.x()), n(to.y()), "mouseup", "1"});
}

// The bounding box of the screen's pixels of the marker colour; empty when there are none.
inline QRect markerOnScreen()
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
inline bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 3;
}

} // namespace kalvora::testing::onscreen
