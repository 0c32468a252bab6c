// Selecting blocks with the mouse: clicks, Ctrl-clicks, the rubber band, groups, double-clicks
// and the context menu.

#include "EditorFixture.h"

#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/document/ViewMetrics.h"
#include "model/shapes/Rect.h"

#include <QMenu>
#include <QSignalSpy>

namespace kalvora::testing {
namespace {

using EditorSelection = EditorTest;

TEST_F(EditorSelection, ClickFocusesAndAPressElsewhereUnselects)
{
    Rect& a = add<Rect>("A", 10, 10, 10, 10);
    Rect& b = add<Rect>("B", 40, 10, 10, 10);
    // Counts focus changes. Each of the two block clicks emits once.
    QSignalSpy focus(editor.get(), &TBlockEditor::blockChangeFocus);
    click(at(15, 15));
    EXPECT_EQ(editor->FocusedBlock(), &a);
    click(at(45, 15));
    EXPECT_EQ(editor->FocusedBlock(), &b);
    EXPECT_FALSE(a.isSelected());
    EXPECT_EQ(focus.count(), 2);
    // Empty space clears both the focus and the selection.
    click(at(70, 35)); // empty space
    EXPECT_EQ(editor->FocusedBlock(), nullptr);
    EXPECT_EQ(editor->SelectedCount(), 0);
}

TEST_F(EditorSelection, CtrlClickingThreeFocusesTheLastAndDraggingOneMovesAll)
{
    Rect& a = add<Rect>("A", 10, 10, 5, 5);
    Rect& b = add<Rect>("B", 30, 10, 5, 5);
    Rect& c = add<Rect>("C", 50, 10, 5, 5);
    for (const Rect* r : {&a, &b, &c})
        click(at(r->Left() + 2.5, 12.5), Qt::ControlModifier);
    EXPECT_EQ(editor->FocusedBlock(), &c);
    EXPECT_EQ(editor->SelectedCount(), 3);
    // Selected keeps the order of the clicks and gives nullptr for an index past the count, here
    // 3.
    EXPECT_EQ(editor->Selected(0), &a);
    EXPECT_EQ(editor->Selected(3), nullptr);
    EXPECT_TRUE(a.hasFlag(BlockFlag::Selected) && b.hasFlag(BlockFlag::Selected));

    // Snapping is turned on only now, so the clicks above are not affected by it.
    SnapStep = 1.0f;
    editor->setSnapToGrid(true);
    // The drag moves all three by (10, 5): A goes 10 → 20, B 30 → 40, C 50 → 60, and every Top 10
    // → 15. The block pressed, A, takes the focus.
    drag({12.5, 12.5}, {22.5, 17.5}, 5); // press on the selected A: the selection stays
    EXPECT_EQ(editor->FocusedBlock(), &a);
    EXPECT_DOUBLE_EQ(saved("A", "Left"), 20);
    EXPECT_DOUBLE_EQ(saved("B", "Left"), 40);
    EXPECT_DOUBLE_EQ(saved("C", "Left"), 60);
    EXPECT_DOUBLE_EQ(saved("C", "Top"), 15);
}

// A click on empty space stands for the half-inch square below and right of it.
TEST_F(EditorSelection, ClickOnEmptySpaceSelectsASmallBlockInTheHalfInchSquare)
{
    // Near spans 12..17, inside the square from 10 to 10 + 12.7; Far reaches 32.
    Rect& near = add<Rect>("Near", 12, 12, 5, 5); // inside 10 .. 22.7
    Rect& far = add<Rect>("Far", 12, 12, 20, 5);  // reaches past it
    click(at(10, 10));
    EXPECT_EQ(editor->FocusedBlock(), &near);
    EXPECT_FALSE(far.isSelected());
}

TEST_F(EditorSelection, RubberBandSelectsWholeBoxesOnly)
{
    Rect& inside = add<Rect>("Inside", 10, 10, 10, 10);
    Rect& touched = add<Rect>("Touched", 25, 10, 10, 10);
    Rect& turned = add<Rect>("Turned", 50, 15, 10, 10);
    turned.setAngle(45); // its box now reaches about 2 mm further on every side
    // The band from 5 to 30 holds Inside (10..20) but only part of Touched (25..35).
    drag({5, 5}, {30, 30}, 4);
    EXPECT_EQ(editor->FocusedBlock(), &inside);
    EXPECT_FALSE(touched.isSelected());

    // Turned about its centre (55, 20), the 10 mm square spans about 47.9..62.1 and 12.9..27.1,
    // which this band does not hold.
    drag({49, 14}, {61, 26}, 3); // holds the unturned box, not the turned one
    EXPECT_FALSE(turned.isSelected());
    EXPECT_EQ(editor->FocusedBlock(), nullptr);
    drag({46, 11}, {64, 29}, 3);
    EXPECT_EQ(editor->FocusedBlock(), &turned);
}

TEST_F(EditorSelection, RubberBandFocusesTheLastBlockAndSelectsTheRest)
{
    Rect& a = add<Rect>("A", 10, 10, 5, 5);
    Rect& b = add<Rect>("B", 20, 10, 5, 5);
    // B was added last and takes the focus; A is only selected.
    drag({5, 5}, {30, 30}, 3);
    EXPECT_EQ(editor->FocusedBlock(), &b);
    EXPECT_TRUE(a.hasFlag(BlockFlag::Selected));
    editor->SelectAll();
    EXPECT_EQ(editor->SelectedCount(), 2);
}

TEST_F(EditorSelection, GroupMembersAreReachedOnlyThroughTheirGroup)
{
    add<Rect>("A", 10, 10, 5, 5);
    add<Rect>("B", 20, 20, 5, 5);
    editor->SelectAll();
    // Groups the two selected blocks and returns the group.
    Block* group = editor->document()->root().GroupSelection();
    ASSERT_NE(group, nullptr);
    group->setBlockName("Group");
    // Clears the selection so the member click starts afresh.
    click(at(70, 35));
    // A click on a member focuses its group, and only the group counts as selected.
    click(at(12, 12));
    EXPECT_EQ(editor->FocusedBlock(), group);
    EXPECT_EQ(editor->SelectedCount(), 1);

    click(at(70, 35));
    // A band holding only one member selects nothing, since only the whole group can be chosen.
    drag({8, 8}, {17, 17}, 3); // around the first member only
    EXPECT_EQ(editor->SelectedCount(), 0);
    drag({8, 8}, {27, 27}, 3);
    EXPECT_EQ(editor->FocusedBlock(), group);
}

TEST_F(EditorSelection, DoubleClickFocusesAndEditsTheText)
{
    add<Rect>("A", 10, 10, 10, 10);
    TextBlock& text = add<TextBlock>("T", 40, 10, 20, 10);
    text.Text = QStringLiteral("eski");
    click(at(15, 15));
    QString seen;
    // The handler is shown the old text and writes the new text into the same reference, which the
    // editor stores in the block.
    editor->OnBlockEditText = [&](TBlockEditor&, QString& value) {
        seen = value;
        value = QStringLiteral("yeni");
    };
    QSignalSpy doubled(editor.get(), &TBlockEditor::blockDoubleClicked);
    doubleClick(at(50, 15));
    EXPECT_EQ(editor->FocusedBlock(), &text);
    EXPECT_EQ(editor->SelectedCount(), 1);
    EXPECT_EQ(seen, QStringLiteral("eski"));
    EXPECT_TRUE(designText().contains("Text = 'yeni'"));
    EXPECT_EQ(doubled.count(), 1);
}

TEST_F(EditorSelection, RightPressOnTheFocusedBlockShowsItsMenu)
{
    add<Rect>("A", 10, 10, 10, 10);
    QMenu menu;
    menu.addAction(QStringLiteral("Kes"));
    editor->setBlockMenu(&menu);
    // A right press on an unfocused block does not open the menu.
    press(at(15, 15), {}, Qt::RightButton); // not focused yet: no menu
    release(at(15, 15), Qt::RightButton);
    EXPECT_FALSE(menu.isVisible());
    click(at(15, 15));
    press(at(15, 15), {}, Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    // Closes the menu so it does not stay open after the test.
    menu.hide();
}

} // namespace
} // namespace kalvora::testing
