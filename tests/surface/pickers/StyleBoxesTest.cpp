// The style pickers linked to an editor: they show the focused block's values after every focus
// change and write a choice into the focused block alone, as an undoable step; unlinked they only
// offer and read back a value.

#include "LabelDocument.h"
#include "SavedDesign.h"
#include "model/document/Root.h"
#include "model/fileformat/BlockClasses.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"
#include "surface/pickers/StyleBoxes.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace kalvora;

namespace {

// A shown editor with two Rect blocks 20 × 10 at y 5, Bir at x 5 and Iki at x 45, neither focused
// at the start of a test.
class LinkedPickers : public ::testing::Test {
protected:
    TBlockEditor editor;
    Block* first = nullptr;
    Block* second = nullptr;

    void SetUp() override
    {
        editor.resize(700, 400);
        editor.setScale(2.0f);
        editor.SetDocument(kalvora::testing::labelDocument());
        editor.show();
        // Clicks reach the viewport only once the window is exposed; the assertion stops the test
        // here otherwise.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        editor.ResetView();
        first = addRect(QStringLiteral("Bir"), 5);
        second = addRect(QStringLiteral("Iki"), 45);
    }

    Block* addRect(const QString& name, double left)
    {
        Root& root = editor.document()->root();
        // The new block is read back as the root's last child.
        root.AddBlock(findBlockClass("Rect")->create());
        Block* block = root.child(root.childCount() - 1);
        block->setBlockName(name);
        // The bounds 5..25 and 45..65 do not overlap, so a click at one block's middle can focus
        // only that block.
        block->SetBounds(left, 5, 20, 10, 0, false);
        return block;
    }

    // A click on the block's middle, as a user focuses it.
    void focus(Block* block)
    {
        const QPointF middle = block->GetBounds().center();
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.WorldToClient(middle.x(), middle.y()));
        // An ASSERT in a void helper returns only from the helper; the calling test still runs on,
        // with the failure recorded.
        ASSERT_EQ(editor.FocusedBlock(), block);
    }

    static void choose(TbeCustomBox& box, int entry)
    {
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand as a user's pick would.
        box.setCurrentIndex(entry);
        emit box.activated(entry);
    }

    std::optional<double> saved(const QString& block, QByteArrayView property)
    {
        // Reads the value from the document as saved to text, so the check covers what reaches the
        // file, not only the field in memory.
        return kalvora::testing::savedReal(fileformat::SaveToTextStream(*editor.document()), block, property);
    }
};

TEST_F(LinkedPickers, SeventyPerCentWrites178AndShowsSeventyAgain)
{
    TbeFillAlphaBox box;
    box.setEditor(&editor);
    focus(first);
    EXPECT_EQ(box.currentText(), QStringLiteral("100"));
    // Entry 3 is 70 per cent, byte 178; refocusing Bir must show 70 again, so the byte has to map
    // back to its entry.
    choose(box, 3);
    EXPECT_EQ(first->Fill.Alpha, 178);
    EXPECT_EQ(first->Fill.Color >> 24, 178u);
    EXPECT_EQ(saved(QStringLiteral("Bir"), "Fill.Alpha"), 178);
    EXPECT_EQ(second->Fill.Alpha, 255) << "only the focused block changes";
    focus(second);
    EXPECT_EQ(box.currentText(), QStringLiteral("100"));
    focus(first);
    EXPECT_EQ(box.currentText(), QStringLiteral("70"));
}

TEST_F(LinkedPickers, ChoiceIsOneUndoableStep)
{
    TbeStrokeCapBox box;
    box.setEditor(&editor);
    focus(first);
    choose(box, int(LineCapType::CapArraow));
    EXPECT_EQ(first->Stroke.Cap, LineCapType::CapArraow);
    ASSERT_TRUE(editor.CanUndo());
    editor.Undo();
    const Block* restored = editor.document()->root().child(0);
    EXPECT_EQ(restored->Stroke.Cap, LineCapType::CapFlat);
}

TEST_F(LinkedPickers, WidthOf03PointsShowsNothing)
{
    TbeStrokeWidthBox box;
    box.setEditor(&editor);
    // 0.3 pt lies between width entries, so focusing Bir clears the box to index -1, while Iki's
    // 1.5 pt shows 1.50; entry 11 then writes 6 pt in millimetres.
    first->Stroke.Width = ConvertLength(UnitType::Pt, UnitType::Millimeter, 0.3);
    second->Stroke.Width = ConvertLength(UnitType::Pt, UnitType::Millimeter, 1.5);
    focus(second);
    EXPECT_EQ(box.currentText(), QStringLiteral("1.50"));
    focus(first);
    EXPECT_EQ(box.currentIndex(), -1);
    choose(box, 11);
    EXPECT_NEAR(*saved(QStringLiteral("Bir"), "Stroke.Width"), 6 * 25.4 / 72, 1e-5);
}

TEST_F(LinkedPickers, TextureFillShowsItsPatternEntry)
{
    TbeFillStyleBox box;
    box.setEditor(&editor);
    // Iki's texture fill has no entry, so the box must still show Weave's entry left from focusing
    // Bir just before; choosing entry 2 then turns it into the Horizontal hatch.
    first->Fill.Style = FillStyleType::FillPattern;
    first->Fill.Pattern = FillPatternType::Weave;
    second->Fill.Style = FillStyleType::FillTexture;
    second->Fill.Pattern = FillPatternType::Weave;
    focus(first);
    focus(second);
    EXPECT_EQ(box.currentIndex(), 2 + int(FillPatternType::Weave));
    choose(box, 2);
    EXPECT_EQ(second->Fill.Style, FillStyleType::FillPattern);
    EXPECT_EQ(second->Fill.Pattern, FillPatternType::Horizontal);
}

TEST_F(LinkedPickers, WithoutFocusedBlockAChoiceChangesNothing)
{
    TbeStrokePatternBox box;
    box.setEditor(&editor);
    // No click has happened yet, so the choice must touch neither block and leave nothing to undo.
    ASSERT_EQ(editor.FocusedBlock(), nullptr);
    choose(box, int(LinePatternType::LinePaternDot));
    EXPECT_EQ(first->Stroke.Pattern, LinePatternType::LinePaternSolid);
    EXPECT_EQ(second->Stroke.Pattern, LinePatternType::LinePaternSolid);
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(LinkedPickers, UnlinkingStopsFollowingTheFocus)
{
    TbeStrokeAlphaBox box;
    box.setEditor(&editor);
    // Once unlinked, focusing a block whose stroke alpha is 0 must leave the box at -1 instead of
    // showing that block's value.
    box.setEditor(nullptr);
    first->Stroke.Alpha = 0;
    focus(first);
    EXPECT_EQ(box.currentIndex(), -1);
}

TEST_F(LinkedPickers, EditorGoneFirstLeavesTheBoxUnlinked)
{
    auto other = std::make_unique<TBlockEditor>();
    TbeStrokeAlphaBox box;
    box.setEditor(other.get());
    // The box outlives its editor; destroying the editor must clear the box's link.
    other.reset();
    EXPECT_EQ(box.Editor(), nullptr);
}

TEST(UnlinkedPickers, ReadBackWithoutAChoice)
{
    // Fresh boxes with no choice read back width 0, a flat cap, a solid line, alpha 255 for both
    // and no fill.
    EXPECT_EQ(TbeStrokeWidthBox().value(), 0);
    EXPECT_EQ(TbeStrokeCapBox().value(), LineCapType::CapFlat);
    EXPECT_EQ(TbeStrokePatternBox().value(), LinePatternType::LinePaternSolid);
    EXPECT_EQ(TbeStrokeAlphaBox().value(), 255);
    EXPECT_EQ(TbeFillAlphaBox().value(), 255);
    EXPECT_EQ(TbeFillStyleBox().value().style, FillStyleType::FillNone);
}

TEST(UnlinkedPickers, CapAndPatternSelectByTheLowSevenBits)
{
    TbeStrokeCapBox cap;
    // The 0x80 bit plays no part in choosing the entry: CapIKI with it set still shows 2.
    cap.setValue(LineCapType(0x80 | int(LineCapType::CapIKI)));
    EXPECT_EQ(cap.currentText(), QStringLiteral("2"));
    TbeStrokePatternBox pattern;
    pattern.setValue(LinePatternType::LinePatternUclu);
    EXPECT_EQ(pattern.currentText(), QStringLiteral("Uclu"));
    EXPECT_EQ(pattern.value(), LinePatternType::LinePatternUclu);
}

} // namespace
