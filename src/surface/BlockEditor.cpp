/*
 * TBlockEditor extends the viewer with editing. It installs callbacks on the document's Root, so
 * clicks, focus changes, grips and text or image edits inside the root reach the editor. It keeps
 * the edit mode, insert mode and snap setting in its own members and copies them into the root
 * through applyModes after each change. A new document needs the callbacks and modes installed
 * again. Selection queries gather the selected blocks by dispatching a CollectSelected
 * notification through the root.
 */
#include "surface/BlockEditor.h"

#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/document/ViewMetrics.h"
#include "model/shapes/Image.h"
#include "surface/BlockDrag.h"
#include "surface/GripDrawing.h"
#include "surface/InsertToolBlocks.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>

namespace kalvora {

namespace {

// Maps the int cursor code the root reports to a Qt cursor. A value outside BlockCursor falls back
// to the arrow.
Qt::CursorShape cursorShape(int cursor)
{
    switch (BlockCursor(cursor)) {
    case BlockCursor::Arrow: return Qt::ArrowCursor;
    case BlockCursor::SizeAll: return Qt::SizeAllCursor;
    case BlockCursor::Cross: return Qt::CrossCursor;
    case BlockCursor::Hand: return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

} // namespace

TBlockEditor::TBlockEditor(QWidget* parent) : TBlockViewer(parent)
{
    setAcceptDrops(true);
    // The viewport is the child widget that receives the pointer events, so it must accept drops
    // as well as the editor itself.
    viewport()->setAcceptDrops(true);
    installEditing();
}

TBlockEditor::~TBlockEditor() = default;

void TBlockEditor::SetDocument(std::unique_ptr<BlockDocument> document)
{
    TBlockViewer::SetDocument(std::move(document));
    // The new document has a fresh Root with no editing hooks, no Editable flag and no modes, so
    // they are installed again here.
    installEditing();
    emit selectionChanged();
}

void TBlockEditor::installEditing()
{
    if (!document())
        return;
    Root& root = document()->root();
    root.setPaper(&document()->Paper());
    // Editable is added to the flags the root already has; the others are kept.
    root.setFlagWord(root.FlagWord() | BlockFlag::Editable);
    RootHooks& hooks = root.hooks;
    // Every hook captures this, so the root's events call into this editor.
    hooks.setCursor = [this](int cursor) { setBlockCursor(cursor); };
    hooks.editText = [this](Block& b) { editText(b); };
    hooks.editImage = [this](Block& b) { editImage(b); };
    // The block passed by the root is ignored; the focused block is read again from the root.
    hooks.focusChanged = [this](Block*) { focusChanged(FocusedBlock()); };
    hooks.blockAdded = [this](Block& b) { emit blockNewAdded(&b); };
    hooks.blockInserted = [this](Block& b) { emit blockNewInsert(&b); };
    hooks.gripRect = [this](BlockPoint& p, QRectF& r) { r = gripRect(p); };
    hooks.drawGrip = [this](QPainter& painter, Block& b, BlockPoint& p) { drawGrip(painter, b, p); };
    hooks.saveUndo = [this] { SaveUndo(); };
    hooks.newBlock = newToolBlock;
    // The root is left with no insert class, and an insert-class mode falls back to selecting, so
    // the tool is never armed without a class.
    root.toolState.insertClass = nullptr;
    if (m_insertMode == TBlockInsertMode::bimInsertBlockClass)
        m_insertMode = TBlockInsertMode::bimSelect; // never armed without a class
    // Copies the editor's current modes into the new root.
    applyModes();
}

void TBlockEditor::applyModes()
{
    if (!document())
        return;
    Root& root = document()->root();
    root.setSnap(m_snapToGrid);
    root.setEditMode(m_editMode);
    root.toolState.tool = m_insertMode;
}

// ---- properties

void TBlockEditor::setBlockEditMode(TBlockEditMode mode)
{
    m_editMode = mode;
    // Changing the edit mode always returns to selecting. That also drops a pending insert shape
    // if another insert mode was active.
    setBlockInsertMode(TBlockInsertMode::bimSelect);
}

void TBlockEditor::setBlockInsertMode(TBlockInsertMode mode)
{
    // The pending shape is dropped only when the mode really changes, so choosing the same mode
    // again keeps it.
    if (mode != m_insertMode)
        DropInsertShape();
    m_insertMode = mode;
    applyModes();
    invalidate();
}

void TBlockEditor::InsertBlockClass(const ClassInfo& blockClass)
{
    setBlockInsertMode(TBlockInsertMode::bimInsertBlockClass);
    // The class is kept by address, so blockClass must stay alive while the tool is armed. Without
    // a document the mode is set but no class is stored.
    if (document())
        document()->root().toolState.insertClass = &blockClass;
}

void TBlockEditor::DropInsertShape()
{
    if (document())
        document()->root().dropInsertShape();
}

void TBlockEditor::setSnapToGrid(bool on)
{
    m_snapToGrid = on;
    applyModes();
}

void TBlockEditor::setGripSize(int size)
{
    // Sizes outside 1 to 50 are clamped: 0 becomes 1 and 80 becomes 50.
    m_gripSize = std::clamp(size, 1, 50);
    invalidate();
}

void TBlockEditor::setHotArrow(bool on)
{
    m_hotArrow = on;
    invalidate();
}

// ---- selection

Block* TBlockEditor::FocusedBlock() const
{
    return document() ? document()->root().focusedBlock() : nullptr;
}

std::vector<Block*> TBlockEditor::selection() const
{
    if (!document())
        return {};
    // Each call walks the whole tree again to collect the current selection.
    Notification n(NotifyCode::CollectSelected, &document()->root());
    document()->root().dispatch(n);
    return n.blocks;
}

int TBlockEditor::SelectedCount() const
{
    return int(selection().size());
}

Block* TBlockEditor::Selected(int index) const
{
    const std::vector<Block*> all = selection();
    // A negative or too-large index gives null. Calling this in a loop collects the selection anew
    // each time.
    return index >= 0 && index < int(all.size()) ? all[std::size_t(index)] : nullptr;
}

void TBlockEditor::SelectAll()
{
    if (!document())
        return;
    document()->root().SelectAll();
    emit selectionChanged();
}

// ---- keyboard offsets

void TBlockEditor::OffsetSelectedLeft(double millimetres)
{
    offsetSelected(millimetres, 0);
}

void TBlockEditor::OffsetSelectedTop(double millimetres)
{
    offsetSelected(millimetres, 1);
}

void TBlockEditor::OffsetSelectedWidth(double millimetres)
{
    offsetSelected(millimetres, 2);
}

void TBlockEditor::OffsetSelectedHeight(double millimetres)
{
    offsetSelected(millimetres, 3);
}

void TBlockEditor::offsetSelected(double millimetres, int which)
{
    const std::vector<Block*> blocks = selection();
    if (blocks.empty())
        return;
    // One undo step covers the whole change and is saved before any block moves; an empty
    // selection saves none.
    SaveUndo();
    // The amount is converted from millimetres into the document's unit; 25.4 mm becomes 1.0 when
    // the unit is Inch.
    const double amount = ConvertLength(UnitType::Millimeter, unitType(), millimetres);
    for (Block* b : blocks) {
        // which is 0 for left, 1 for top, 2 for width and any other value for height.
        switch (which) {
        case 0: b->setLeft(b->Left() + amount); break;
        case 1: b->setTop(b->Top() + amount); break;
        case 2: b->setWidth(b->Width() + amount); break;
        default: b->setHeight(b->Height() + amount); break;
        }
    }
}

// ---- focus listeners and hooks

void TBlockEditor::AddFocusListener(FocusListener listener, const void* target)
{
    // target only serves as the key for removal; every listener registered with the same target is
    // removed together.
    m_focusListeners.emplace_back(std::move(listener), target);
}

void TBlockEditor::RemoveFocusListener(const void* target)
{
    std::erase_if(m_focusListeners, [target](const auto& entry) { return entry.second == target; });
}

void TBlockEditor::focusChanged(Block* focused)
{
    // The signal goes out before the registered listeners are called.
    emit blockChangeFocus();
    const auto listeners = m_focusListeners; // a listener may remove itself
    for (const auto& [listener, target] : listeners)
        listener(focused);
}

void TBlockEditor::editText(Block& block)
{
    auto* text = dynamic_cast<TextBlock*>(&block);
    // Without a text block or a handler nothing happens and no undo step is saved.
    if (!text || !OnBlockEditText)
        return;
    SaveUndo();
    // The handler edits a copy, which is written back whatever it returns, so undo is saved first
    // even if nothing changes.
    QString value = text->Text;
    OnBlockEditText(*this, value);
    text->Text = value;
    text->Invalidate();
}

void TBlockEditor::editImage(Block& block)
{
    auto* image = dynamic_cast<Image*>(&block);
    if (!image || !OnBlockEditImage)
        return;
    SaveUndo();
    QByteArray file;
    OnBlockEditImage(*this, file);
    // An empty result means no picture was chosen. The image stays as it was, although the undo
    // step has already been saved.
    if (file.isEmpty())
        return;
    image->setPicture(Picture::fromFileImage(file));
    image->Invalidate();
}

void TBlockEditor::setBlockCursor(int cursor)
{
    // While hot tracking is on, the root's cursor requests are ignored.
    if (!m_hotTrack)
        viewport()->setCursor(cursorShape(cursor));
}

QRectF TBlockEditor::gripRect(const BlockPoint& point) const
{
    return gripHitRect(point, GripLook{m_gripSize, m_hotArrow}, PixelSize);
}

void TBlockEditor::drawGrip(QPainter& painter, Block& block, BlockPoint& point)
{
    // A grip is drawn as hot only when hot tracking is on and the point itself is marked hot.
    kalvora::drawGrip(painter, block, point, GripLook{m_gripSize, m_hotArrow}, m_hotTrack && point.hot);
}

// ---- painting

void TBlockEditor::PaintContent(QPainter& painter)
{
    TBlockViewer::PaintContent(painter);
    // A block being dragged over the editor is painted on top of the content, after it is given
    // the document's paper.
    if (!m_dragged || !m_dragged->block || !document())
        return;
    Block& shown = *m_dragged->block;
    shown.setPaper(&document()->Paper());
    shown.Paint(painter);
}

} // namespace kalvora
