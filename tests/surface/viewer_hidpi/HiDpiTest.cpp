// The view on a screen with two device pixels to a logical one: the buffer is drawn at the
// device resolution, so lines stay sharp and the label keeps its logical size.

#include "TestSupport.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockViewer.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace kalvora {
namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "surface_viewer_hidpi_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_SCALE_FACTOR", "2");
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

QRgb rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

TEST(HiDpiView, DrawsTheBufferAtDeviceResolution)
{
    application();
    TBlockViewer view;
    view.resize(400, 300);
    auto document = std::make_unique<BlockDocument>();
    document->setUnitType(UnitType::Millimeter);
    document->Paper().Width = 80;
    document->Paper().Height = 40;
    view.SetDocument(std::move(document));
    qreal deviceRatio = 0;
    double deviceScale = 0;
    view.setOnPaint([&](TBlockViewer&, QPainter& painter, const FloatRect&) {
        deviceRatio = painter.device()->devicePixelRatioF();
        deviceScale = painter.deviceTransform().m11();
    });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.ResetView();
    const QImage image = view.viewport()->grab().toImage();

    EXPECT_EQ(deviceRatio, 2.0);
    EXPECT_NEAR(deviceScale, 2 * 96 / 25.4, 1e-4); // document units straight to device pixels
    ASSERT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(view.WorldToClient(0, 0), QPoint(25, 25)); // logical pixels as before
    // The page border covers the page's first logical column in two device pixels, the page is
    // white right after it: no blended edge from scaling a logical-size picture up.
    const int y = 2 * 60;
    EXPECT_EQ(rgb(image, 50, y), 0x000000u);
    EXPECT_EQ(rgb(image, 51, y), 0x000000u);
    EXPECT_EQ(rgb(image, 52, y), 0xFFFFFFu);
    // The shadow: six device pixels (three logical) right of the page.
    const int right = 2 * view.WorldToClient(80, 0).x();
    EXPECT_EQ(rgb(image, right, y), 0x202020u);
    EXPECT_EQ(rgb(image, right + 5, y), 0x202020u);
    EXPECT_EQ(rgb(image, right + 6, y), 0x808080u);
    image.save(QStringLiteral(KALVORA_BINARY_DIR "/viewer-pictures/hidpi.png"));
}

} // namespace
} // namespace kalvora
