// The editing commands of TBlockEditor: the undo history and the commands on the selection.

#include "surface/BlockEditor.h"

#include "model/document/Arrange.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/fileformat/DesignFile.h"

namespace kalvora {

// ---- undo history

void TBlockEditor::SaveUndo()
{
    if (!document())
        return;
    // The whole document is written out in its text form before a change, so undoing returns to
    // this state.
    SaveUndo(fileformat::SaveToTextStream(*document()));
}

void TBlockEditor::SaveUndo(QByteArray snapshot)
{
    // historyChanged is emitted for every snapshot, including ones taken earlier and handed in
    // later.
    m_history.save(std::move(snapshot));
    emit historyChanged();
}

void TBlockEditor::Undo()
{
    if (!document())
        return;
    // The current document is passed as a callback, so it is written out only if the history asks
    // for it. An empty result means there is nothing to undo, and the label stays as it is.
    if (const std::optional<QByteArray> shown =
            m_history.undo([this] { return fileformat::SaveToTextStream(*document()); }))
        restore(*shown);
}

void TBlockEditor::Redo()
{
    if (const std::optional<QByteArray> shown = m_history.redo())
        restore(*shown);
}

void TBlockEditor::restore(const QByteArray& snapshot)
{
    // After the document is rebuilt from the snapshot, focus listeners are told there is no
    // focused block, before historyChanged is emitted.
    RestoreFromStream(snapshot);
    focusChanged(nullptr);
    emit historyChanged();
}

bool TBlockEditor::CanUndo() const
{
    return m_history.canUndo();
}

bool TBlockEditor::CanRedo() const
{
    return m_history.canRedo();
}

void TBlockEditor::ClearUndoHistory()
{
    m_history.clear();
    emit historyChanged();
}

bool TBlockEditor::HasUnsavedChanges() const
{
    // An empty label counts as unchanged even when the history is full: after DeleteAll there is a
    // snapshot but no child, so this is false.
    return !m_history.empty() && document() && document()->root().childCount() > 0;
}

// ---- deleting

void TBlockEditor::selectionRemoved()
{
    RequestRepaint();
    // The focus is reported again after removals, and it may now be null.
    focusChanged(FocusedBlock());
    emit selectionChanged();
}

void TBlockEditor::DeleteSelected()
{
    if (!document() || SelectedCount() == 0)
        return;
    SaveUndo();
    // The selection is read again after each removal, so a block freed together with an earlier
    // one is never visited. The last selected block goes first. A selected block without a parent
    // ends the loop, since it would be found again on every round.
    for (std::vector<Block*> left = selection(); !left.empty(); left = selection()) {
        Block* last = left.back();
        if (Block* parent = last->parent())
            parent->RemoveBlock(last); // freed here
        else
            break;
    }
    selectionRemoved();
}

void TBlockEditor::DeleteAll()
{
    if (!document())
        return;
    SaveUndo();
    Root& root = document()->root();
    // Blocks are removed from the end, so the index always names an existing child.
    while (root.childCount() > 0)
        root.RemoveBlock(root.child(root.childCount() - 1));
    selectionRemoved();
}

// ---- arranging

namespace {

// Runs an arrangement against the focused block when at least `needed` blocks are selected.
template <class Arrange> void arrangeAgainstFocus(TBlockEditor& editor, int needed, Arrange arrange)
{
    Block* reference = editor.FocusedBlock();
    // This needs both a focused reference and at least `needed` selected blocks, so with 2 a
    // single focused block does nothing and no snapshot is taken.
    if (!reference || editor.SelectedCount() < needed)
        return;
    editor.SaveUndo();
    arrange(editor.selection(), *reference);
}

// Runs an arrangement of the selection when at least `needed` blocks are selected.
template <class Arrange> void arrangeSelection(TBlockEditor& editor, int needed, Arrange arrange)
{
    // No snapshot is taken when too few blocks are selected.
    if (!editor.document() || editor.SelectedCount() < needed)
        return;
    editor.SaveUndo();
    arrange(editor.selection());
}

} // namespace

void TBlockEditor::AlignLeft()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { alignEdges(blocks, ref, Edge::Left); });
}

void TBlockEditor::AlignRight()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { alignEdges(blocks, ref, Edge::Right); });
}

void TBlockEditor::AlignTop()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { alignEdges(blocks, ref, Edge::Top); });
}

void TBlockEditor::AlignBottom()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { alignEdges(blocks, ref, Edge::Bottom); });
}

void TBlockEditor::MakeSameWidth()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { makeSameSize(blocks, ref, Qt::Horizontal); });
}

void TBlockEditor::MakeSameHeight()
{
    arrangeAgainstFocus(*this, 2, [](const auto& blocks, Block& ref) { makeSameSize(blocks, ref, Qt::Vertical); });
}

void TBlockEditor::CenterVertically()
{
    arrangeSelection(*this, 1, [this](const auto& blocks) {
        // Centring is against the paper's width and height, so a single selected block is enough.
        centreOnLabel(blocks, QSizeF(document()->Paper().Width, document()->Paper().Height), Qt::Vertical);
    });
}

void TBlockEditor::CenterHorizontally()
{
    arrangeSelection(*this, 1, [this](const auto& blocks) {
        centreOnLabel(blocks, QSizeF(document()->Paper().Width, document()->Paper().Height), Qt::Horizontal);
    });
}

void TBlockEditor::DistributeVertically()
{
    // Three blocks are needed, because with two there is nothing between the outer pair to spread.
    arrangeSelection(*this, 3, [](const auto& blocks) { distribute(blocks, Qt::Vertical); });
}

void TBlockEditor::DistributeHorizontally()
{
    arrangeSelection(*this, 3, [](const auto& blocks) { distribute(blocks, Qt::Horizontal); });
}

void TBlockEditor::RotateSelected(double degrees)
{
    const std::vector<Block*> blocks = selection();
    if (blocks.empty())
        return;
    // A snapshot here too: a turn is a change the label must be undone and saved for.
    SaveUndo();
    // Each new angle goes through normalizedAngle, so repeated quarter turns stay in its range.
    for (Block* b : blocks)
        b->setAngle(normalizedAngle(b->Angle() + degrees));
}

// ---- grouping and stacking

void TBlockEditor::GroupSelected()
{
    if (!document())
        return;
    Root& root = document()->root();
    Block* group = root.GroupSelection(); // takes the snapshot
    // A null group means nothing was grouped, and the focus and selection are left alone.
    if (!group)
        return;
    // The group is taken out and added again, so it goes through Root's add and stays last in
    // document order.
    root.AddBlock(root.RemoveBlock(group)); // reported as added, still last
    group->Invalidate();
    focusChanged(group);
    emit selectionChanged();
}

void TBlockEditor::UngroupFocused()
{
    Block* group = FocusedBlock();
    if (!document() || !group || !group->canUngroup())
        return;
    group->Ungroup(); // takes the snapshot
    // After Ungroup, the group block itself is taken from its parent and freed.
    group->parent()->RemoveBlock(group);
    selectionRemoved();
}

void TBlockEditor::BringFocusedToFront()
{
    if (Block* focused = FocusedBlock())
        focused->BringToFront();
}

void TBlockEditor::SendFocusedToBack()
{
    if (Block* focused = FocusedBlock())
        focused->SendToBack();
}

} // namespace kalvora
