// What the view draws: desk, shadow, page, border, rulers and both grids, read back from the
// window's pixels. The pictures are also written beside the build for looking at.

#include "ViewerFixture.h"

#include <QDir>
#include <QImage>

namespace kalvora::testing {
namespace {

// Drops the alpha byte, so pixels compare as 0xRRGGBB.
QRgb rgb(const QImage& image, QPoint p)
{
    return image.pixel(p) & 0xFFFFFF;
}

class ViewerPictureTest : public ViewerTest {
protected:
    QImage picture(const char* name)
    {
        // Lets pending repaints run first, so the grab shows the current state.
        settle();
        const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = QStringLiteral(KALVORA_BINARY_DIR "/viewer-pictures");
        QDir().mkpath(folder);
        // The image is also saved under the build folder by name, so the picture can be looked at
        // later.
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        return image;
    }
};

TEST_F(ViewerPictureTest, DeskShadowPageAndBorder)
{
    const QImage image = picture("empty-100");
    const QPoint topLeft = view->WorldToClient(0, 0);
    const QPoint bottomRight = view->WorldToClient(80, 40);
    // The page's top-left pixel carries the border, and a point 10 pixels inside is page white.
    EXPECT_EQ(rgb(image, topLeft), 0x000000u);                                       // border
    EXPECT_EQ(rgb(image, topLeft + QPoint(10, 10)), 0xFFFFFFu);                      // page
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x() - 1, topLeft.y() + 10)), 0x000000u); // border
    // The right border is the last pixel column inside the page. The shadow takes the 3 columns
    // after it (x, x+1, x+2), and x+4 is already desk.
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x(), topLeft.y() + 10)), 0x202020u);     // right shadow
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x() + 2, topLeft.y() + 10)), 0x202020u);
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x() + 4, topLeft.y() + 10)), 0x808080u); // desk
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x() + 1, topLeft.y() + 2)), 0x808080u);  // shadow starts 3 lower
    EXPECT_EQ(rgb(image, QPoint(bottomRight.x() + 1, topLeft.y() + 3)), 0x202020u);
    // The bottom shadow follows the same pattern, and it too starts a few pixels in from the
    // page's left edge.
    EXPECT_EQ(rgb(image, QPoint(topLeft.x() + 10, bottomRight.y() + 2)), 0x202020u); // bottom shadow
    EXPECT_EQ(rgb(image, QPoint(topLeft.x() + 2, bottomRight.y() + 1)), 0x808080u);
}

TEST_F(ViewerPictureTest, RulerTicksOnWholeStepsAndTheUnitCorner)
{
    view->SetRulerColor(Qt::blue);
    const QImage image = picture("rulers-100");
    // At 100 % in millimetres the step is 10, so long ticks fall at 0, 10 and 20.
    ASSERT_EQ(view->RulerStep(), 10);
    for (double r : {0.0, 10.0, 20.0}) {
        const QPoint x = view->WorldToClient(r, 0);
        // y = 12 is inside the 25-pixel top ruler, where only long ticks reach.
        EXPECT_EQ(rgb(image, QPoint(x.x(), 12)), 0x0000FFu) << r; // long tick, top ruler
        const QPoint y = view->WorldToClient(0, r);
        EXPECT_EQ(rgb(image, QPoint(12, y.y())), 0x0000FFu) << r; // long tick, left ruler
    }
    const QPoint quarter = view->WorldToClient(7.5, 0);        // clear of the labels
    // Short ticks only reach lower in the ruler: blue at y = 20 but not at y = 12.
    EXPECT_EQ(rgb(image, QPoint(quarter.x(), 20)), 0x0000FFu); // short tick
    EXPECT_NE(rgb(image, QPoint(quarter.x(), 12)), 0x0000FFu);
}

TEST_F(ViewerPictureTest, MouseMarkersFollowWithoutRepaintingTheBuffer)
{
    picture("before-mouse");
    bufferPaints = 0;
    windowPaints.count = 0;
    const QPoint at(300, 200);
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    settle();
    // A mouse move redraws the window from the buffer, with the markers over it, and never paints
    // the buffer again.
    EXPECT_EQ(bufferPaints, 0);
    EXPECT_EQ(windowPaints.count, 1);
    const QImage image = picture("mouse-markers");
    // The markers are drawn in black on both rulers, level with the mouse.
    EXPECT_EQ(rgb(image, QPoint(at.x(), 12)), 0x000000u);
    EXPECT_EQ(rgb(image, QPoint(12, at.y())), 0x000000u);
}

TEST_F(ViewerPictureTest, CentimetreRulersCountWholeCentimetres)
{
    view->SetUnitType(UnitType::Centimeter);
    const QImage image = picture("rulers-cm");
    EXPECT_EQ(view->RulerStep(), 10);
    // 10 mm is 37.8 pixels, giving 25 + 38 = 63, so the tick at x = 63 marks 1 cm.
    EXPECT_EQ(view->WorldToClient(10, 0), QPoint(63, 25)); // still millimetres inside
    EXPECT_EQ(rgb(image, QPoint(63, 12)), 0x0000FFu);
    EXPECT_EQ(rgb(image, QPoint(5, 5)), rgb(image, QPoint(23, 23))); // the corner's face
}

TEST_F(ViewerPictureTest, LineGridOnQuarterSteps)
{
    view->setShowGrid(true);
    const QImage image = picture("grid-lines-100");
    // y = 20.6 is picked to lie between horizontal grid lines, so only the vertical line at each x
    // shows. Whole steps are darker than quarter steps, and 11.2 has no line.
    const QPoint whole = view->WorldToClient(10, 20.6);
    const QPoint quarter = view->WorldToClient(12.5, 20.6);
    const QPoint between = view->WorldToClient(11.2, 20.6);
    EXPECT_EQ(rgb(image, whole), 0xDDDDDDu);
    EXPECT_EQ(rgb(image, quarter), 0xEEEEEEu);
    EXPECT_EQ(rgb(image, between), 0xFFFFFFu);
}

TEST_F(ViewerPictureTest, DotGridDisappearsBelowFourPixels)
{
    view->setShowGrid(true);
    view->setGridKind(TGridKind::gkFixed);
    view->SetGridColor(QColor(0x80FF0000));
    QImage image = picture("grid-dots-100");
    // The colour is set with alpha 0x80, yet the dots are drawn opaque red. Dots fall on multiples
    // of the 5 mm grid, so (7, 5) stays white.
    EXPECT_EQ(rgb(image, view->WorldToClient(5, 5)), 0xFF0000u); // the colour made opaque
    EXPECT_EQ(rgb(image, view->WorldToClient(75, 35)), 0xFF0000u);
    EXPECT_EQ(rgb(image, view->WorldToClient(7, 5)), 0xFFFFFFu);

    view->setGridHSize(0.8); // 3.02 pixels, rounded to 3: gone
    image = picture("grid-dots-hidden");
    // Once the spacing drops below 4 pixels, every dot goes, even on (5, 5).
    EXPECT_EQ(rgb(image, view->WorldToClient(4, 5)), 0xFFFFFFu);
    EXPECT_EQ(rgb(image, view->WorldToClient(5, 5)), 0xFFFFFFu);
}

TEST_F(ViewerPictureTest, BlankSheetHasNoDeskAndGreyDots)
{
    view->setViewKind(TViewKind::vkBlank);
    view->setShowGrid(true);
    view->setGridKind(TGridKind::gkFixed);
    const QImage image = picture("blank-dots-100");
    // A point beyond the page in both directions is white, not desk, because a blank sheet draws
    // no desk.
    EXPECT_EQ(rgb(image, view->WorldToClient(100, 80)), 0xFFFFFFu);
    EXPECT_EQ(rgb(image, view->WorldToClient(100, 35)), 0xBBBBBBu); // x beyond the page
    EXPECT_EQ(rgb(image, view->WorldToClient(100, 45)), 0xFFFFFFu); // y below the page: none
}

TEST_F(ViewerPictureTest, TheSampleDesignAtSeveralZooms)
{
    view->LoadFromFile(QStringLiteral(KALVORA_SOURCE_DIR "/samples/ornek-etiket.bed"));
    view->setShowGrid(true);
    for (float scale : {0.5f, 1.0f, 2.0f, 4.0f}) {
        view->setScale(scale);
        view->ResetView();
        const QByteArray name = "sample-" + QByteArray::number(int(scale * 100));
        const QImage image = picture(name.constData());
        // Takes the page's rectangle cut to the drawing region, which starts after the 25-pixel
        // rulers and stops 1 pixel short of the image's right and bottom edges.
        const QRect page = QRect(view->WorldToClient(0, 0), view->WorldToClient(80, 40))
                           & QRect(QPoint(25, 25), image.size() - QSize(26, 26));
        int drawn = 0;
        // Counts non-white pixels 2 pixels in from every edge, so the border and the grid lines
        // along the edges do not count.
        for (int y = page.top() + 2; y < page.bottom() - 2; ++y)
            for (int x = page.left() + 2; x < page.right() - 2; ++x)
                drawn += rgb(image, QPoint(x, y)) != 0xFFFFFFu;
        EXPECT_GT(drawn, page.width() * page.height() / 100) << scale; // the blocks are there
    }
}

} // namespace
} // namespace kalvora::testing
