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
    m_history.save(fileformat::SaveToTextStream(*document()));
    emit historyChanged();
}

void TBlockEditor::Undo()
{
    if (!document())
        return;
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
    return !m_history.empty() && document() && document()->root().childCount() > 0;
}

// ---- deleting

void TBlockEditor::selectionRemoved()
{
    RequestRepaint();
    focusChanged(FocusedBlock());
    emit selectionChanged();
}

void TBlockEditor::DeleteSelected()
{
    if (!document() || SelectedCount() == 0)
        return;
    SaveUndo();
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
    while (root.childCount() > 0)
        root.RemoveBlock(root.child(root.childCount() - 1));
    selectionRemoved();
}

// ---- arranging

void TBlockEditor::AlignLeft()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        alignEdges(selection(), *reference, Edge::Left);
    }
}

void TBlockEditor::AlignRight()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        alignEdges(selection(), *reference, Edge::Right);
    }
}

void TBlockEditor::AlignTop()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        alignEdges(selection(), *reference, Edge::Top);
    }
}

void TBlockEditor::AlignBottom()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        alignEdges(selection(), *reference, Edge::Bottom);
    }
}

void TBlockEditor::CenterVertically()
{
    if (!document() || SelectedCount() == 0)
        return;
    SaveUndo();
    const PaperOptions& paper = document()->Paper();
    centreOnLabel(selection(), QSizeF(paper.Width, paper.Height), Qt::Vertical);
}

void TBlockEditor::CenterHorizontally()
{
    if (!document() || SelectedCount() == 0)
        return;
    SaveUndo();
    const PaperOptions& paper = document()->Paper();
    centreOnLabel(selection(), QSizeF(paper.Width, paper.Height), Qt::Horizontal);
}

void TBlockEditor::MakeSameWidth()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        makeSameSize(selection(), *reference, Qt::Horizontal);
    }
}

void TBlockEditor::MakeSameHeight()
{
    if (Block* reference = FocusedBlock(); reference && SelectedCount() >= 2) {
        SaveUndo();
        makeSameSize(selection(), *reference, Qt::Vertical);
    }
}

void TBlockEditor::DistributeVertically()
{
    if (SelectedCount() >= 3) {
        SaveUndo();
        distribute(selection(), Qt::Vertical);
    }
}

void TBlockEditor::DistributeHorizontally()
{
    if (SelectedCount() >= 3) {
        SaveUndo();
        distribute(selection(), Qt::Horizontal);
    }
}

void TBlockEditor::RotateSelected(double degrees)
{
    const std::vector<Block*> blocks = selection();
    if (blocks.empty())
        return;
    // A snapshot here too: a turn is a change the label must be undone and saved for.
    SaveUndo();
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
    if (!group)
        return;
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
