// Hover feedback on grips, cursors, the keyboard nudges and the grips each edit mode shows.

#include "EditorFixture.h"

#include "model/document/Root.h"
#include "model/shapes/Rect.h"

namespace kalvora::testing {
namespace {

using EditorHover = EditorTest;

TEST_F(EditorHover, HotTrackTurnsGripsHotAndLeavesTheCursor)
{
    Rect& block = add<Rect>("R", 10, 10, 20, 10);
    // The click focuses the block so that its grips respond to the hover.
    click(at(20, 15));
    moveTo(at(pointOf(block, "right")), Qt::NoButton);
    EXPECT_TRUE(block.point("right")->hot);
    // With hot tracking left on, the grip turning hot is the feedback, and the cursor stays an
    // arrow.
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::ArrowCursor);
    moveTo(at(20, 15), Qt::NoButton);
    EXPECT_FALSE(block.point("right")->hot);
}

TEST_F(EditorHover, WithoutHotTrackTheCursorTellsTheGripAndGripsStayCold)
{
    editor->setHotTrack(false);
    Rect& block = add<Rect>("R", 10, 10, 20, 10);
    click(at(20, 15));
    settle();
    const QPoint grip = at(pointOf(block, "right"));
    moveTo(grip, Qt::NoButton);
    // With hot tracking off, the cursor shape is the only sign that the mouse is over a grip.
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::SizeAllCursor);
    settle();
    const QImage shown = editor->viewport()->grab().toImage();
    // rgb() keeps alpha in its top byte, so the mask leaves only red, green and blue before the
    // comparison.
    EXPECT_NE(shown.pixelColor(grip).rgb() & 0xFFFFFF, 0xFF0000u); // never red
    moveTo(at(60, 35), Qt::NoButton);                              // outside the block while it has the focus
    EXPECT_EQ(editor->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(EditorHover, TheFocusedBlockTakesEveryMoveSoOthersGiveNoFeedback)
{
    Rect& other = add<Rect>("Other", 40, 10, 20, 10);
    add<Rect>("Focused", 10, 10, 20, 10);
    click(at(50, 15), Qt::ControlModifier);
    click(at(20, 15), Qt::ControlModifier); // Other stays selected, Focused has the focus
    // Other is still selected, yet its right grip stays cold while Focused holds the focus.
    moveTo(at(pointOf(other, "right")), Qt::NoButton);
    EXPECT_FALSE(other.point("right")->hot);
}

using EditorKeys = EditorTest;

TEST_F(EditorKeys, CtrlMovesShiftResizesBothDoBoth)
{
    add<Rect>("R", 10, 10, 20, 10);
    key(Qt::Key_Right, Qt::ControlModifier); // nothing focused: nothing happens
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 10);
    click(at(20, 15));
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
    key(Qt::Key_Down, {}); // plain arrows do nothing
    // Traced: Ctrl+Right gives Left 11, Ctrl+Down gives Top 11, Shift+Left gives Width 19, and
    // Ctrl+Shift+Down gives both Top 12 and Height 11.
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 11);
    EXPECT_DOUBLE_EQ(saved("R", "Top"), 12);
    EXPECT_DOUBLE_EQ(saved("R", "Width"), 19);
    EXPECT_DOUBLE_EQ(saved("R", "Height"), 11);
}

TEST_F(EditorKeys, NudgesAreMillimetresInAnInchLabel)
{
    editor->SetUnitType(UnitType::Inch);
    add<Rect>("R", 1, 1, 1, 0.5);
    // (1.5, 1.25) is the block's middle in inches.
    click(at(1.5, 1.25));
    key(Qt::Key_Left, Qt::ControlModifier);
    // A nudge is 1 mm whatever the unit, so Left 1 inch drops by 1/25.4, about 0.0394.
    EXPECT_NEAR(saved("R", "Left"), 1 - 1 / 25.4, 1e-6);
}

// Which grips each edit mode switches on, for a plain rectangle.
struct ModeRow {
    // Names the generated test instance.
    const char* name;
    TBlockEditMode mode;
    // Must be listed in PointKind's sorted order, because the test sorts the kinds it finds before
    // comparing the two vectors.
    std::vector<PointKind> enabled;
};

class EditModeGrips : public EditorTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(EditModeGrips, EnabledKindsMatchTheMode)
{
    Rect& block = add<Rect>("R", 10, 10, 20, 10); // in the resize mode
    editor->setBlockEditMode(GetParam().mode);
    std::vector<PointKind> enabled;
    // Snap points are left out, so only the grips the mode switches on are counted.
    for (const auto& p : block.Points)
        if (p->Enabled && !p->isSnapPoint())
            enabled.push_back(p->Kind);
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(enabled, GetParam().enabled);
}

using K = PointKind;
// Each row runs as its own test named after it, such as
// Modes/EditModeGrips.EnabledKindsMatchTheMode/Rotate.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditModeGrips,
    ::testing::Values(ModeRow{"Resize",
                              TBlockEditMode::bemResize,
                              {K::pkLeft, K::pkRight, K::pkTop, K::pkBottom, K::pkLeftTop, K::pkRightTop,
                               K::pkLeftBottom, K::pkRightBottom}},
                      // The rotate handle keeps what the resize mode gave it: off.
                      ModeRow{"Rotate",
                              TBlockEditMode::bemRotate,
                              {K::pkLeft, K::pkRight, K::pkTop, K::pkBottom, K::pkRotateLeftTop, K::pkRotateRightTop,
                               K::pkRotateRightBottom, K::pkRotateLeftBottom, K::pkRotateCenter}},
                      // A rectangle has no vertices: the segment mode leaves its grips as they were.
                      ModeRow{"Segment",
                              TBlockEditMode::bemSegment,
                              {K::pkLeft, K::pkRight, K::pkTop, K::pkBottom, K::pkLeftTop, K::pkRightTop,
                               K::pkLeftBottom, K::pkRightBottom}},
                      ModeRow{"ResizeAndRotate",
                              TBlockEditMode::bemResizeAndRotate,
                              {K::pkLeft, K::pkRight, K::pkTop, K::pkBottom, K::pkLeftTop, K::pkRightTop,
                               K::pkLeftBottom, K::pkRightBottom, K::pkRotate, K::pkRotateCenter}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvora::testing
