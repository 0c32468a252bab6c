// Scrolling the view: codes, bars, wheel, reset and the bars' visibility.

#include "ViewerFixture.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace kalvora::testing {
namespace {

int hundredths(double v)
{
    // The bars count hundredths of a unit, so a position of 12.34 maps to 1234.
    return int(std::lround(v * 100));
}

TEST_F(ViewerTest, ScrollCodesStayInsideTheArea)
{
    // At 200 % the area is larger than the window on both axes, which the asserts below check, so
    // the clamping can be seen.
    view->setScale(2.0f);
    view->ResetView();
    const ViewLayout l = view->layout();
    const QPointF end(l.area.width() - l.visible.width(), l.area.height() - l.visible.height());
    ASSERT_GT(end.x(), 0);
    ASSERT_GT(end.y(), 0);

    view->ScrollBy(-ScrollEnd, -ScrollEnd);
    EXPECT_EQ(view->scrollPosition(), QPointF(0, 0));
    // ScrollBy takes a code for each axis: a unit back or a page back from 0 stays at 0.
    view->ScrollBy(-1, -ScrollPage);
    EXPECT_EQ(view->scrollPosition(), QPointF(0, 0));
    view->ScrollBy(ScrollEnd, ScrollEnd);
    EXPECT_EQ(view->scrollPosition(), end);
    view->ScrollBy(ScrollPage, 7);
    EXPECT_EQ(view->scrollPosition(), end);
    // Any other code moves that many whole units: 3 back from the end.
    view->ScrollBy(-3, 0);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), end.x() - 3);
    EXPECT_EQ(view->horizontalScrollBar()->value(), hundredths(end.x() - 3));
    EXPECT_EQ(view->verticalScrollBar()->value(), hundredths(end.y()));
}

TEST_F(ViewerTest, ScrollBarCommandsMoveTheView)
{
    view->setScale(2.0f);
    view->ResetView();
    QScrollBar& bar = *view->horizontalScrollBar();
    const double visible = view->layout().visible.width();

    // ScrollTo takes a bar value in hundredths: 1234 is 12.34 units. A single step is one unit,
    // and a page step is the visible width.
    view->ScrollTo(Qt::Horizontal, 1234);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 12.34);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 13.34);
    EXPECT_EQ(bar.value(), 1334);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 12.34);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 12.34 + visible);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 0);
    // Setting the value directly, as a drag would, moves the view too.
    bar.setValue(5000); // the thumb dragged
    EXPECT_DOUBLE_EQ(view->scrollPosition().x(), 50);
}

TEST_F(ViewerTest, TheWheelScrollsOneUnitANotch)
{
    view->setScale(2.0f);
    view->ResetView();
    // 2000 hundredths is 20 units.
    view->ScrollTo(Qt::Vertical, 2000);
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        return view->scrollPosition().y();
    };
    EXPECT_DOUBLE_EQ(turn(120), 19);
    EXPECT_DOUBLE_EQ(turn(-120), 20);
    // -240 is two notches in one message, yet it still moves only one unit: from 20 to 21.
    EXPECT_DOUBLE_EQ(turn(-240), 21);
}

TEST_F(ViewerTest, ResetPutsThePageCornerAtTheDrawingRegionsCorner)
{
    view->ScrollBy(ScrollEnd, ScrollEnd);
    view->ResetView();
    // After scrolling to the end, a reset puts the page's corner at the rulers' corner (25, 25).
    // Without rulers the corner moves to (0, 0).
    EXPECT_EQ(view->WorldToClient(0, 0), QPoint(25, 25));
    view->setShowRulers(false);
    EXPECT_EQ(view->WorldToClient(0, 0), QPoint(0, 0));
    view->setViewKind(TViewKind::vkBlank);
    // Switching to a blank sheet scrolls back to (0, 0).
    EXPECT_EQ(view->scrollPosition(), QPointF(0, 0));
}

TEST_F(ViewerTest, BarsShowOnlyWhereTheAreaExceedsTheWindow)
{
    view->setScale(2.0f);
    view->ResetView();
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());

    // Edge case: a page smaller than the window on a blank sheet.
    view->setScale(1.0f);
    view->setViewKind(TViewKind::vkBlank);
    EXPECT_EQ(view->layout().area, view->layout().visible);
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());

    view->setViewKind(TViewKind::vkPage);
    view->setScale(2.0f);
    // A switched-off bar stays hidden even where the area exceeds the window.
    view->setHorzScrollBar(false);
    view->ResetView();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
}

TEST_F(ViewerTest, ZoomCommandsReportTheZoomAndResetTheView)
{
    float reported = 0;
    QObject::connect(view.get(), &TBlockViewer::scaleChanged, [&](float s) { reported = s; });
    view->setScale(2.0f);
    view->ScrollBy(ScrollEnd, ScrollEnd);
    // Zooming reports the new scale, stores it in the document's paper, resets the view and picks
    // the ruler step for 190 %.
    view->ZoomOut();
    EXPECT_EQ(reported, float(2.0 - 0.1));
    EXPECT_EQ(view->document()->Paper().Scale, reported);
    EXPECT_EQ(view->WorldToClient(0, 0), QPoint(25, 25));
    EXPECT_EQ(view->RulerStep(), 5);
    view->ZoomIn();
    // Zoom in adds 0.1 in double precision to the float scale, then stores the result as a float.
    EXPECT_EQ(reported, float(double(float(2.0 - 0.1)) + 0.1));
}

TEST_F(ViewerTest, MouseMovesAreReportedInPageCoordinates)
{
    QPointF reported(-1, -1);
    QObject::connect(view.get(), &TBlockViewer::mousePositionChanged, [&](QPointF p) { reported = p; });
    const QPoint client = view->WorldToClient(10, 20);
    QMouseEvent move(QEvent::MouseMove, client, view->viewport()->mapToGlobal(client), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // The reported position is in page units and may differ from the exact point by up to half a
    // pixel.
    EXPECT_NEAR(reported.x(), 10, view->PixelsToWorld(0.5));
    EXPECT_NEAR(reported.y(), 20, view->PixelsToWorld(0.5));
}

} // namespace
} // namespace kalvora::testing
