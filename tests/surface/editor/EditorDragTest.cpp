// Moving blocks and dragging their grips: resizing, turning, snapping, locked blocks, line ends and
// their connections.

#include "EditorFixture.h"

#include "model/document/Root.h"
#include "model/document/ViewMetrics.h"
#include "model/shapes/Line.h"
#include "model/shapes/Rect.h"

#include <QSignalSpy>

namespace kalvora::testing {
namespace {

class EditorDrag : public EditorTest {
protected:
    EditorDrag()
    {
        SnapStep = 1.0f;
        editor->setSnapToGrid(true);
    }
};

TEST_F(EditorDrag, PressingAFocusedBlocksGripUnderAnotherBlockPicksTheGrip)
{
    Rect& below = add<Rect>("Below", 10, 10, 20, 10);
    add<Rect>("Above", 25, 5, 20, 20); // covers Below's right edge
    click(at(12, 15));
    ASSERT_EQ(editor->FocusedBlock(), &below);
    drag(pointOf(below, "right"), {35, 15}, 5);
    EXPECT_EQ(editor->FocusedBlock(), &below);
    EXPECT_DOUBLE_EQ(saved("Below", "Width"), 25);
    EXPECT_DOUBLE_EQ(saved("Above", "Left"), 25);
}

TEST_F(EditorDrag, SnappingMovesABlockAtThreeByOneToFive)
{
    SnapStep = 5.0f;
    Rect& block = add<Rect>("R", 3, 10, 10, 10);
    click(at(8, 15));
    drag({8, 15}, {9, 15}, 1);
    EXPECT_DOUBLE_EQ(block.Left(), 5);
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 5);
}

// The left edge of a block 10.5 wide dragged 12 to the right in steps of 1.
TEST_F(EditorDrag, ALeftEdgeDraggedPastTheRightKeepsTheLastPositiveWidth)
{
    Rect& block = add<Rect>("R", 10, 10, 10.5, 10);
    click(at(15, 15));
    drag(pointOf(block, "left"), pointOf(block, "left") + QPointF(12, 0), 12);
    EXPECT_DOUBLE_EQ(saved("R", "Width"), 0.5);
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 20);
}

TEST_F(EditorDrag, CornerResizeInEveryDirectionKeepsTheOppositeCorner)
{
    Rect& block = add<Rect>("R", 20, 10, 20, 10);
    click(at(30, 15));
    drag(pointOf(block, "lefttop"), {15, 5}, 4);
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 15);
    EXPECT_DOUBLE_EQ(saved("R", "Top"), 5);
    EXPECT_DOUBLE_EQ(saved("R", "Width"), 25);
    EXPECT_DOUBLE_EQ(saved("R", "Height"), 15);
    drag(pointOf(block, "rightbottom"), {50, 30}, 4);
    EXPECT_DOUBLE_EQ(saved("R", "Width"), 35);
    EXPECT_DOUBLE_EQ(saved("R", "Height"), 25);
}

// Turning follows the mouse whatever the snap step; the centre stays put.
TEST_F(EditorDrag, TheRotateHandleTurnsAboutTheCentreWithoutSnapping)
{
    SnapStep = 5.0f;
    editor->setBlockEditMode(TBlockEditMode::bemResizeAndRotate);
    Rect& block = add<Rect>("R", 30, 15, 10, 10);
    click(at(35, 20));
    settle(); // the overlay puts the handle 0.2 inch above the top
    const QPointF centre(35, 20);
    const QPointF handle = pointOf(block, "rotate");
    ASSERT_NEAR(handle.x(), 35, 1e-3);
    // A quarter circle round the centre, ending at 30 degrees clockwise from straight up.
    const double radius = centre.y() - handle.y();
    press(at(handle));
    for (int step = 1; step <= 6; ++step) {
        const double a = step * 5.0 * M_PI / 180.0;
        moveTo(at(centre + QPointF(radius * std::sin(a), -radius * std::cos(a))));
    }
    release(at(centre + QPointF(radius * std::sin(M_PI / 6), -radius * std::cos(M_PI / 6))));
    EXPECT_NEAR(saved("R", "Angle"), 30, 1.0);
    const QPointF middle = block.ownToWorldPoint({5, 5});
    EXPECT_NEAR(middle.x(), 35, 1e-3);
    EXPECT_NEAR(middle.y(), 20, 1e-3);
}

TEST_F(EditorDrag, ALockedBlockIsSelectedButNeverFollowsTheMouse)
{
    Rect& block = add<Rect>("R", 10, 10, 10, 10);
    block.Kilitli = true;
    click(at(15, 15));
    EXPECT_EQ(editor->FocusedBlock(), &block);
    drag({15, 15}, {30, 25}, 3);
    drag(pointOf(block, "right"), {40, 15}, 3);
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 10);
    EXPECT_DOUBLE_EQ(saved("R", "Width"), 10);
    moveTo(at(pointOf(block, "right")), Qt::NoButton);
    EXPECT_FALSE(block.point("right")->hot);
    key(Qt::Key_Right, Qt::ControlModifier); // the keyboard still moves it
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 11);
}

// Also a block selected and moved in one gesture: the snapshot comes with its first motion.
TEST_F(EditorDrag, EveryDragIsOneUndoStep)
{
    add<Rect>("R", 10, 10, 10, 10);
    EXPECT_FALSE(editor->HasUnsavedChanges());
    click(at(15, 15)); // a click moves nothing and changes nothing
    EXPECT_FALSE(editor->HasUnsavedChanges());
    drag({15, 15}, {20, 15}, 2);
    drag({20, 15}, {25, 15}, 2);
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 20);
    EXPECT_TRUE(editor->HasUnsavedChanges());
    editor->Undo();
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 15);
    editor->Undo();
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 10);
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(EditorDrag, ALineEndTurnsAndStretchesTheLineAboutItsOtherEnd)
{
    editor->setSnapToGrid(false); // snapping works in the line's own turned axes
    Line& line = add<Line>("L", 10, 20, 20, 1);
    click(at(20, 20.15));
    ASSERT_EQ(editor->FocusedBlock(), &line);
    drag(pointOf(line, "end"), {10, 40}, 6); // from (30, 20) to straight below the start
    EXPECT_NEAR(saved("L", "Angle"), 90, 0.5);
    EXPECT_NEAR(saved("L", "Width"), 20, 0.3);
    const QPointF start = pointOf(line, "start");
    EXPECT_NEAR(start.x(), 10, 1e-3);
    EXPECT_NEAR(start.y(), 20, 1e-3);
}

TEST_F(EditorDrag, ALineEndDroppedOnASnapPointConnectsAndFollowsIt)
{
    Rect& box = add<Rect>("Box", 40, 10, 10, 10);
    Line& line = add<Line>("L", 10, 15, 20, 1);
    click(at(20, 15.15));
    ASSERT_EQ(editor->FocusedBlock(), &line);
    press(at(pointOf(line, "end")));
    moveTo(at(35, 15));
    moveTo(at(40, 15)); // over the box's left snap point
    BlockPoint* snap = nullptr;
    for (const auto& p : box.Points)
        if (p->Kind == PointKind::pkSnapPoint && p->X == 0)
            snap = p.get();
    ASSERT_NE(snap, nullptr);
    EXPECT_TRUE(snap->highlighted);
    release(at(40, 15));
    EXPECT_FALSE(snap->highlighted);
    ASSERT_EQ(line.point("end")->attachedTo, snap);

    click(at(45, 18));
    drag({45, 18}, {45, 28}, 2); // the box goes 10 down; the line end goes with it
    const QPointF end = pointOf(line, "end");
    EXPECT_NEAR(end.x(), 40, 1e-3);
    EXPECT_NEAR(end.y(), 25, 1e-3);
}

} // namespace
} // namespace kalvora::testing
