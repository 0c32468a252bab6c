// Repaint requests from the document are merged into one paint of the buffer.

#include "ViewerFixture.h"

#include "model/document/Block.h"

namespace kalvora::testing {
namespace {

TEST_F(ViewerTest, ARectangleFollowedByAWholeRequestPaintsOnceInFull)
{
    // A whole request after a rectangle takes over: one unclipped paint, and one window paint.
    view->RequestRepaintRect(10, 10, 20, 20);
    view->RequestRepaint();
    settle();
    EXPECT_EQ(bufferPaints, 1);
    EXPECT_FALSE(lastPaintClipped);
    EXPECT_EQ(windowPaints.count, 1);
}

TEST_F(ViewerTest, ManyRectanglesPaintOnceClippedToTheirUnion)
{
    // 50 small rectangles fit the queue and merge into one paint, clipped to their union.
    for (int i = 0; i < 50; ++i)
        view->RequestRepaintRect(i, 5, i + 1, 6);
    settle();
    EXPECT_EQ(bufferPaints, 1);
    EXPECT_TRUE(lastPaintClipped);
    EXPECT_EQ(windowPaints.count, 1);
}

TEST_F(ViewerTest, MoreRectanglesThanTheQueueHoldsPaintOnceInFull)
{
    // 1500 requests overflow the queue, so it falls back to one unclipped paint.
    for (int i = 0; i < 1500; ++i)
        view->RequestRepaintRect(i % 80, 5, i % 80 + 1, 6);
    settle();
    EXPECT_EQ(bufferPaints, 1);
    EXPECT_FALSE(lastPaintClipped);
}

TEST_F(ViewerTest, RectanglesOutOfViewPaintNothing)
{
    // At 400 % after a reset, the rectangle below lies left of and above the window, so it gives
    // no buffer paint.
    view->setScale(4.0f);
    view->ResetView();
    settle();
    bufferPaints = 0;
    view->RequestRepaintRect(-60, -30, -50, -20); // on the desk, up and left of the window
    settle();
    EXPECT_EQ(bufferPaints, 0);
}

TEST_F(ViewerTest, BlocksReachTheViewThroughTheRootHooks)
{
    auto block = std::make_unique<Block>();
    Block* raw = block.get();
    view->document()->root().AddBlock(std::move(block));
    settle();
    // Zeroed after the add has settled, so only the requests below are counted.
    bufferPaints = 0;
    windowPaints.count = 0;
    // Two moves and an invalidate reach the view through the root's hooks and merge into one
    // clipped paint.
    raw->SetBounds(10, 10, 20, 10, 0, true);
    raw->SetBounds(12, 10, 20, 10, 0, true);
    raw->Invalidate();
    settle();
    EXPECT_EQ(bufferPaints, 1);
    EXPECT_TRUE(lastPaintClipped);
    EXPECT_EQ(windowPaints.count, 1);
}

TEST_F(ViewerTest, RequestsWhileHiddenPaintOnceShownAgain)
{
    view->hide();
    view->RequestRepaintRect(10, 10, 20, 20);
    settle();
    // Requests made while hidden are kept but not painted. Showing the view again paints once, in
    // full.
    EXPECT_EQ(bufferPaints, 0);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    settle();
    EXPECT_EQ(bufferPaints, 1);
    EXPECT_FALSE(lastPaintClipped);
}

TEST_F(ViewerTest, ARefreshCopiesWithoutRepainting)
{
    // A refresh copies the buffer to the window without painting the buffer.
    view->RefreshRect(0, 0, 80, 40);
    settle();
    EXPECT_EQ(bufferPaints, 0);
    EXPECT_EQ(windowPaints.count, 1);
}

} // namespace
} // namespace kalvora::testing
