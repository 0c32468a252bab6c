#pragma once

#include "model/document/Block.h"
#include "model/document/InsertMode.h"
#include "surface/BlockViewer.h"
#include "surface/UndoHistory.h"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <vector>

namespace kalvora {

struct TBlockDrag;

// The view made editable: turns mouse and keyboard input into selection, moving, resizing,
// turning and point editing of the label's blocks, draws grips, accepts dragged blocks and reports
// what happens. The interaction itself runs in the document's Root and blocks; the editor converts
// input to page coordinates and owns the grips, the cursor and the events.
class TBlockEditor : public TBlockViewer {
    Q_OBJECT

public:
    using FocusListener = std::function<void(Block*)>;
    // What a database field dropped on the label becomes.
    enum class FieldDropChoice { Cancel, Barcode, Text };

    explicit TBlockEditor(QWidget* parent = nullptr);
    ~TBlockEditor() override;

    void SetDocument(std::unique_ptr<BlockDocument> document) override;

    TBlockEditMode BlockEditMode() const { return m_editMode; }
    void setBlockEditMode(TBlockEditMode mode);
    TBlockInsertMode BlockInsertMode() const { return m_insertMode; }
    // Arms an insert tool for the next press on empty label space; a shape the previous tool
    // had begun is dropped.
    void setBlockInsertMode(TBlockInsertMode mode);
    // Arms the class tool with the class its blocks have (the gallery shapes).
    void InsertBlockClass(const ClassInfo& blockClass);
    // Drops a shape an insert tool has begun (Escape does it too); the tool stays armed.
    void DropInsertShape();
    bool SnapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool on);
    int GripSize() const { return m_gripSize; }
    void setGripSize(int size);
    bool HotTrack() const { return m_hotTrack; }
    void setHotTrack(bool on) { m_hotTrack = on; }
    bool HotArrow() const { return m_hotArrow; }
    void setHotArrow(bool on);

    // The selection: the focused block, and every focused or selected block in document order.
    Block* FocusedBlock() const;
    int SelectedCount() const;
    Block* Selected(int index) const;
    std::vector<Block*> selection() const;
    void SelectAll();

    // Adds an amount in millimetres to that property of every selected block, converted to the
    // view's unit; each takes an undo snapshot first.
    void OffsetSelectedLeft(double millimetres);
    void OffsetSelectedTop(double millimetres);
    void OffsetSelectedWidth(double millimetres);
    void OffsetSelectedHeight(double millimetres);

    // The undo history: whole-document snapshots in the design's text form.
    void SaveUndo();
    // A snapshot taken earlier, for a change that acts on the document over a while (a dialog).
    void SaveUndo(QByteArray snapshot);
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void ClearUndoHistory();
    // True when the history holds a snapshot and the label holds a block.
    bool HasUnsavedChanges() const;

    // The clipboard: one block at a time (our block stream, with a PNG and an SVG picture of it for
    // other programs). Paste adds the block last on the label and empties the clipboard; it
    // answers the pasted block, or null when the clipboard held none.
    void CopyToClipboard();
    void CutToClipboard();
    Block* PasteFromClipboard();

    // Commands on the selection; the focused block is the reference where one is needed.
    void DeleteSelected();
    void DeleteAll();
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void CenterVertically();
    void CenterHorizontally();
    void MakeSameWidth();
    void MakeSameHeight();
    void DistributeVertically();
    void DistributeHorizontally();
    // A quarter turn of every selected block, -90 or +90 degrees; no undo snapshot.
    void RotateSelected(double degrees);
    void GroupSelected();
    void UngroupFocused();
    void BringFocusedToFront();
    void SendFocusedToBack();

    // Told of every focus change, with the new focused block; `target` identifies the listener for
    // removal.
    void AddFocusListener(FocusListener listener, const void* target);
    void RemoveFocusListener(const void* target);

    // Events. OnBlockEditText may change the text of a double-clicked text block; OnBlockEditImage
    // may hand a picture file's bytes for an image block (empty leaves it).
    std::function<void(TBlockEditor&, QString&)> OnBlockEditText;
    std::function<void(TBlockEditor&, QByteArray&)> OnBlockEditImage;
    // Asks what a database field dropped at a global position becomes.
    std::function<FieldDropChoice(const QPoint& global)> OnChooseFieldDrop;
    // The menu a right press on the focused block shows; the editor does not own it.
    void setBlockMenu(QMenu* menu) { m_blockMenu = menu; }

signals:
    void blockChangeFocus();
    void blockNewAdded(kalvora::Block* block);
    void blockNewInsert(kalvora::Block* block);
    // The undo history changed: a snapshot, an undo or redo, or a clear.
    void historyChanged();
    // The focused block or the selection may have changed.
    void selectionChanged();
    // A double-click with the left button on a block, after the block took the focus.
    void blockDoubleClicked(kalvora::Block* block);

protected:
    void PaintContent(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void installEditing();
    void applyModes();
    void focusChanged(Block* focused);
    void editText(Block& block);
    void editImage(Block& block);
    void setBlockCursor(int cursor);
    QRectF gripRect(const BlockPoint& point) const;
    void drawGrip(QPainter& painter, Block& block, BlockPoint& point);
    void offsetSelected(double millimetres, int which);
    void restore(const QByteArray& snapshot);
    void selectionRemoved();
    MouseInput mouseInput(const QMouseEvent& event, bool doubleClick) const;
    void showDragged(const QPoint& client);
    void hideDragged();
    std::unique_ptr<Block> droppedBlock(TBlockDrag& drag, FieldDropChoice choice);

    TBlockEditMode m_editMode = TBlockEditMode::bemResize;
    TBlockInsertMode m_insertMode = TBlockInsertMode::bimSelect;
    bool m_snapToGrid = false;
    int m_gripSize = 8;
    bool m_hotTrack = true;
    bool m_hotArrow = false;
    UndoHistory m_history;
    std::vector<std::pair<FocusListener, const void*>> m_focusListeners;
    QPointer<QMenu> m_blockMenu;
    // A block carried by a drag over the label, shown under the mouse until dropped.
    std::unique_ptr<TBlockDrag> m_dragged;
};

} // namespace kalvora
