// Blocks dragged onto the label: shown under the mouse, dropped as one step, database fields made
// into a barcode or a text.

#include "EditorFixture.h"

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/shapes/Rect.h"
#include "surface/BlockDrag.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>

namespace kalvora::testing {
namespace {

// Adds drop helpers to the shown editor: dropAt packs a TBlockDrag into mime data through
// blockDragMimeData, and dropMime plays the enter, move and drop events a real drag sends to the
// viewport.
class EditorDrop : public EditorTest {
protected:
    // Drags `drag` over the label to a page point and drops it there; false when the editor
    // refused the drag.
    bool dropAt(const TBlockDrag& drag, QPointF page)
    {
        // The events take only a pointer to the mime data, so it is held here until dropMime has
        // returned.
        std::unique_ptr<QMimeData> mime(blockDragMimeData(drag));
        return dropMime(*mime, page);
    }
    bool dropMime(const QMimeData& mime, QPointF page)
    {
        // The page point is mapped to a client pixel once; enter and move take it as a QPoint, the
        // drop as a QPointF of the same pixel.
        const QPointF client = at(page);
        QDragEnterEvent enter(client.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(editor->viewport(), &enter);
        // A refused enter stops here, so the editor never sees a move or drop for it; the
        // foreign-drag check relies on this false.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(client.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(editor->viewport(), &move);
        QDropEvent drop(client, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(editor->viewport(), &drop);
        // True only means the enter was accepted; whether a block was added is left for the caller
        // to check.
        return true;
    }
    // Builds the drag payload: the field tests pass fromFieldList true together with an
    // OnChooseFieldDrop answer, and `unit` names the unit the block's sizes are given in.
    static TBlockDrag carrying(std::unique_ptr<Block> block, bool fromFieldList = false,
                               UnitType unit = UnitType::Millimeter)
    {
        TBlockDrag drag;
        drag.block = std::move(block);
        drag.fromFieldList = fromFieldList;
        drag.unit = unit;
        return drag;
    }
    // A palette's block: sized while it sits on a Root, as a palette builds it.
    template <class T> static std::unique_ptr<Block> paletteBlock(const QString& name, double width, double height)
    {
        Root builder;
        auto owned = std::make_unique<T>();
        Block& block = *owned;
        block.setBlockName(name);
        builder.AddBlock(std::move(owned));
        block.SetBounds(0, 0, width, height, 0, false);
        // RemoveBlock hands ownership back, so the sized block outlives the local Root.
        return builder.RemoveBlock(&block);
    }
};

// A 20 x 10 block dropped at (40, 20) gets Left 40 - 10 = 30 and Top 20 - 5 = 15; the 0.2 leaves
// room for the drop point being rounded to a whole pixel.
TEST_F(EditorDrop, ADroppedBlockIsCentredOnTheMouseFocusedAndOneUndoStep)
{
    Rect& before = add<Rect>("Before", 5, 5, 5, 5);
    // Before is focused first, so the test can see the drop take the selection away from it.
    click(at(7, 7));
    QSignalSpy added(editor.get(), &TBlockEditor::blockNewAdded);
    ASSERT_TRUE(dropAt(carrying(paletteBlock<Rect>("Dropped", 20, 10)), {40, 20}));
    EXPECT_DOUBLE_EQ(saved("Dropped", "Width"), 20);
    EXPECT_NEAR(saved("Dropped", "Left"), 30, 0.2);
    EXPECT_NEAR(saved("Dropped", "Top"), 15, 0.2);
    ASSERT_NE(editor->FocusedBlock(), nullptr);
    EXPECT_EQ(editor->FocusedBlock()->BlockName(), QStringLiteral("Dropped"));
    EXPECT_FALSE(before.isSelected());
    EXPECT_EQ(added.count(), 1);
    // One undo leaves only Before, so the drop was a single step.
    editor->Undo();
    EXPECT_EQ(editor->document()->root().childCount(), 1);
}

TEST_F(EditorDrop, ABlockInInchesLandsInTheLabelsMillimetres)
{
    // 1 x 0.5 inch becomes 25.4 x 12.7 mm, each size multiplied by 25.4.
    ASSERT_TRUE(dropAt(carrying(paletteBlock<Rect>("Inch", 1, 0.5), false, UnitType::Inch), {40, 20}));
    EXPECT_NEAR(saved("Inch", "Width"), 25.4, 1e-4);
    EXPECT_NEAR(saved("Inch", "Height"), 12.7, 1e-4);
}

TEST_F(EditorDrop, AFieldDroppedAsABarcodeReadsTheFieldAndIsThreeTimesAsHigh)
{
    // A 30 x 5 field becomes a barcode of the same width and 3 x 5 = 15 high.
    auto field = paletteBlock<TextBlock>("Alan", 30, 5);
    field->EkranVeriText = QStringLiteral("BARKOD");
    field->DataVeriText = QStringLiteral("BARKOD");
    QPoint asked;
    editor->OnChooseFieldDrop = [&](const QPoint& global) {
        asked = global;
        return TBlockEditor::FieldDropChoice::Barcode;
    };
    ASSERT_TRUE(dropAt(carrying(std::move(field), true), {40, 20}));
    auto* barcode = dynamic_cast<TYeniBarkod*>(editor->FocusedBlock());
    ASSERT_NE(barcode, nullptr);
    // Renamed so that saved() can find the barcode by name in the design text.
    barcode->setBlockName(QStringLiteral("Kod"));
    EXPECT_TRUE(barcode->DataVeri);
    EXPECT_FALSE(barcode->Script);
    EXPECT_EQ(barcode->DataVeriText, QStringLiteral("BARKOD"));
    EXPECT_DOUBLE_EQ(saved("Kod", "Height"), 15);
    EXPECT_DOUBLE_EQ(saved("Kod", "Width"), 30);
    // The chooser is asked at the global point of the drop pixel, shifted 2 pixels up and left.
    EXPECT_EQ(asked, editor->viewport()->mapToGlobal(at(40, 20)) - QPoint(2, 2));
}

TEST_F(EditorDrop, AFieldDroppedAsATextShowsTheFieldInsteadOfItsSample)
{
    auto field = paletteBlock<TextBlock>("Alan", 30, 5);
    field->EkranVeriText = QStringLiteral("ACIKLAMA");
    field->DataVeriText = QStringLiteral("ACIKLAMA");
    editor->OnChooseFieldDrop = [](const QPoint&) { return TBlockEditor::FieldDropChoice::Text; };
    ASSERT_TRUE(dropAt(carrying(std::move(field), true), {40, 20}));
    const QByteArray text = designText();
    // The saved text shows DataVeri on and EkranVeri off, with the field kept in DataVeriText.
    EXPECT_TRUE(text.contains("DataVeri = True"));
    EXPECT_TRUE(text.contains("EkranVeri = False"));
    EXPECT_TRUE(text.contains("DataVeriText = 'ACIKLAMA'"));
}

TEST_F(EditorDrop, ACancelledChoiceOrAForeignDragAddsNothing)
{
    editor->OnChooseFieldDrop = [](const QPoint&) { return TBlockEditor::FieldDropChoice::Cancel; };
    // A cancelled choice is still an accepted drag, so dropAt returns true even though nothing is
    // added.
    EXPECT_TRUE(dropAt(carrying(paletteBlock<TextBlock>("Alan", 30, 5), true), {40, 20}));
    QMimeData foreign;
    foreign.setText(QStringLiteral("Rect"));
    // Plain text mime data is refused at the enter event, so dropMime returns false.
    EXPECT_FALSE(dropMime(foreign, {40, 20}));
    EXPECT_EQ(editor->document()->root().childCount(), 0);
    EXPECT_FALSE(editor->HasUnsavedChanges()) << "no undo step that would undo nothing";
}

TEST_F(EditorDrop, FocusListenersHearOfTheDroppedBlock)
{
    std::vector<Block*> heard;
    int tag = 0;
    // The address of `tag` is the key RemoveFocusListener uses to take this listener out again.
    editor->AddFocusListener([&](Block* b) { heard.push_back(b); }, &tag);
    ASSERT_TRUE(dropAt(carrying(paletteBlock<Rect>("Dropped", 20, 10)), {40, 20}));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], editor->FocusedBlock());
    editor->RemoveFocusListener(&tag);
    // Once the listener is removed, a click on the page at (75, 38) reaches no one, so the count
    // stays at 1.
    click(at(75, 38));
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
} // namespace kalvora::testing
