// The editing commands: the undo history, deleting, arranging, quarter turns, grouping and the
// stacking order, each checked in the saved design text.

#include "EditorFixture.h"

#include "model/document/Root.h"
#include "model/shapes/Rect.h"

#include <random>

namespace kalvora::testing {
namespace {

class EditorCommands : public EditorTest {
protected:
    // Ctrl-clicks the blocks in order; the last one ends focused.
    void selectInOrder(std::initializer_list<const Block*> blocks)
    {
        click(at(79, 39));
        for (const Block* b : blocks)
            click(at(b->ownToWorldPoint({b->Width() / 2, b->Height() / 2})), Qt::ControlModifier);
    }
};

TEST_F(EditorCommands, TheThirtyFirstSnapshotDropsTheOldest)
{
    Rect& block = add<Rect>("R", 1, 10, 5, 5);
    click(at(3, 12));
    for (int i = 0; i < 31; ++i)
        editor->OffsetSelectedLeft(1); // each takes a snapshot first: Left 1 .. 31 saved
    EXPECT_DOUBLE_EQ(block.Left(), 32);
    for (int i = 0; i < 30; ++i)
        editor->Undo();
    EXPECT_FALSE(editor->CanUndo());
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 2); // the snapshot before the first edit was dropped
}

TEST_F(EditorCommands, UndoUndoRedoRedoReturnsToTheLatestStateAndNoFurther)
{
    add<Rect>("R", 10, 10, 5, 5);
    click(at(12, 12));
    const QByteArray original = designText();
    editor->OffsetSelectedLeft(1);
    editor->OffsetSelectedTop(2);
    const QByteArray latest = designText();
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(designText(), original);
    editor->Redo();
    editor->Redo();
    EXPECT_EQ(designText(), latest);
    EXPECT_FALSE(editor->CanRedo());
    EXPECT_EQ(editor->SelectedCount(), 0); // a restored label has nothing selected
}

TEST_F(EditorCommands, AnEditAfterAnUndoDropsTheRedoState)
{
    add<Rect>("R", 10, 10, 5, 5);
    click(at(12, 12));
    editor->OffsetSelectedLeft(1);
    editor->Undo();
    click(at(12, 12));
    editor->OffsetSelectedTop(1);
    EXPECT_FALSE(editor->CanRedo());
    editor->Undo();
    EXPECT_DOUBLE_EQ(saved("R", "Left"), 10);
    EXPECT_DOUBLE_EQ(saved("R", "Top"), 10);
    EXPECT_FALSE(editor->CanUndo());
}

TEST_F(EditorCommands, AlignLeftUsesTheTurnedReferencesBox)
{
    Rect& reference = add<Rect>("Ref", 30, 10, 10, 10);
    reference.setAngle(45); // its box now starts about 2.07 left of its unturned box
    Rect& other = add<Rect>("Other", 50, 25, 5, 5);
    selectInOrder({&other, &reference});
    editor->AlignLeft();
    EXPECT_NEAR(saved("Other", "Left"), 35 - 5 * std::sqrt(2.0), 1e-3);
    EXPECT_DOUBLE_EQ(saved("Other", "Top"), 25);
}

TEST_F(EditorCommands, DistributingTopsZeroFortyTenPutsTheMiddleAtTwenty)
{
    add<Rect>("A", 10, 1, 5, 10); // tops 1, 41 and 11: the label's edge stays clear of the clicks
    add<Rect>("B", 20, 41, 5, 10);
    add<Rect>("C", 30, 11, 5, 10);
    editor->SelectAll();
    editor->DistributeVertically();
    EXPECT_DOUBLE_EQ(saved("A", "Top"), 1);
    EXPECT_DOUBLE_EQ(saved("B", "Top"), 41);
    EXPECT_DOUBLE_EQ(saved("C", "Top"), 21);
}

struct TurnRow {
    const char* name;
    double angle;
    double turn;
    double expected;
};

class QuarterTurns : public EditorCommands, public ::testing::WithParamInterface<TurnRow> {};

TEST_P(QuarterTurns, KeepThreeDecimalsAndTheSign)
{
    Rect& block = add<Rect>("R", 30, 10, 10, 10);
    block.setAngle(GetParam().angle);
    click(at(block.ownToWorldPoint({5, 5})));
    editor->RotateSelected(GetParam().turn);
    EXPECT_DOUBLE_EQ(block.Angle(), GetParam().expected);
    editor->Undo(); // replaces the document: the restored block is read back by name
    EXPECT_NEAR(saved("R", "Angle"), GetParam().angle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurns,
                         ::testing::Values(TurnRow{"RightFrom300", 300, 90, 30},
                                           TurnRow{"LeftFromMinus300", -300, -90, -30},
                                           TurnRow{"LeftFrom10", 10, -90, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

// A label read back (an undo, or a file) turns its blocks about their centres, as before.
TEST_F(EditorCommands, ARestoredBlockStillTurnsAboutItsCentre)
{
    add<Rect>("R", 10, 10, 20, 10);
    click(at(20, 15));
    editor->OffsetSelectedLeft(0); // a snapshot to come back to
    editor->Undo();
    Block* restored = editor->document()->root().child(0);
    restored->setAngle(90);
    const QPointF centre = restored->ownToWorldPoint({10, 5});
    EXPECT_NEAR(centre.x(), 20, 1e-4);
    EXPECT_NEAR(centre.y(), 15, 1e-4);
}

TEST_F(EditorCommands, GroupThenUngroupRestoresPlacesAnglesAndOrder)
{
    Rect& a = add<Rect>("A", 10, 10, 5, 5);
    Rect& b = add<Rect>("B", 20, 20, 8, 4);
    b.setAngle(30);
    const QByteArray before = designText();
    editor->SelectAll();
    editor->GroupSelected();
    Block* group = editor->FocusedBlock();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parent(), &editor->document()->root());
    EXPECT_EQ(editor->document()->root().childCount(), 1);
    editor->UngroupFocused();
    Root& root = editor->document()->root();
    ASSERT_EQ(root.childCount(), 2);
    EXPECT_EQ(root.child(0), &a); // the former stacking order
    EXPECT_EQ(root.child(1), &b);
    const QByteArray after = designText();
    for (const char* name : {"A", "B"})
        for (const char* key : {"Left", "Top", "Angle"}) // an angle of 0 is not written
            EXPECT_NEAR(savedReal(after, name, key).value_or(0), savedReal(before, name, key).value_or(0), 1e-4)
                << name << "." << key;
}

TEST_F(EditorCommands, DeleteRemovesEverySelectedBlockAndUndoBringsThemBack)
{
    add<Rect>("A", 10, 10, 5, 5);
    add<Rect>("B", 20, 10, 5, 5);
    add<Rect>("Kept", 40, 10, 5, 5);
    const QByteArray before = designText();
    drag({5, 5}, {30, 30}, 3);
    editor->DeleteSelected();
    EXPECT_EQ(editor->document()->root().childCount(), 1);
    EXPECT_EQ(editor->FocusedBlock(), nullptr);
    editor->Undo();
    EXPECT_EQ(designText(), before);
    editor->DeleteAll();
    EXPECT_EQ(editor->document()->root().childCount(), 0);
}

TEST_F(EditorCommands, BringToFrontAndSendToBackReorderTheLabel)
{
    Rect& a = add<Rect>("A", 10, 10, 10, 10);
    Rect& b = add<Rect>("B", 15, 15, 10, 10);
    click(at(12, 12));
    editor->BringFocusedToFront();
    EXPECT_EQ(editor->document()->root().child(1), &a);
    editor->SendFocusedToBack();
    EXPECT_EQ(editor->document()->root().child(1), &b);
    EXPECT_TRUE(editor->CanUndo());
}

// Random edits, undos and redos never lose the way back: undoing a whole sequence gives the
// label as it was before it.
TEST_F(EditorCommands, RandomEditSequencesUndoneAllTheWayGiveTheOriginalBack)
{
    for (int i = 0; i < 5; ++i)
        add<Rect>(QStringLiteral("R%1").arg(i), 5 + 12 * i, 10, 8, 8);
    const QByteArray original = designText();
    std::mt19937 random(20261213);
    for (int sequence = 0; sequence < 200; ++sequence) {
        editor->LoadFromStream(original);
        editor->ClearUndoHistory();
        const int steps = 1 + int(random() % 12);
        for (int step = 0; step < steps; ++step) {
            const int i = int(random() % 5);
            click(at(9 + 12 * i + 0.5, 14)); // may miss a moved block: then nothing is selected
            switch (random() % 6) {
            case 0: editor->OffsetSelectedLeft(double(random() % 3) - 1); break;
            case 1: editor->OffsetSelectedHeight(1); break;
            case 2: editor->RotateSelected(90); break;
            case 3:
                editor->SelectAll();
                editor->AlignTop();
                break;
            case 4: editor->Undo(); break;
            default: editor->Redo(); break;
            }
        }
        while (editor->CanUndo())
            editor->Undo();
        ASSERT_EQ(designText(), original) << "sequence " << sequence;
    }
}

} // namespace
} // namespace kalvora::testing
