// Input of TBlockEditor: the mouse routed through the Root, the keyboard nudges, and blocks
// dragged onto the label.

#include "surface/BlockEditor.h"

#include "model/barcode/blocks/TYeniBarkod.h"
#include "model/document/BlockDocument.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"
#include "model/text/YaziYaz.h"
#include "surface/BlockDrag.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace kalvora {

namespace {

// The keyboard nudge: one millimetre a press.
constexpr double NudgeMillimetres = 1.0;

// A block outside a tree refuses new bounds: the Root holds it while its box is set (without a
// block-added event) and hands it back.
std::unique_ptr<Block> placedThroughRoot(Root& root, std::unique_ptr<Block> block, const QRectF& box, double angle)
{
    // A reference is kept because the pointer is moved away. The qualified Block::AddBlock skips
    // Root's own add, and RemoveBlock returns ownership to the caller.
    Block& raw = *block;
    root.Block::AddBlock(std::move(block));
    raw.SetBounds(box.left(), box.top(), box.width(), box.height(), angle, false);
    return root.RemoveBlock(&raw);
}

// A caption shows its own value: it takes the block's source as well as its texts.
void copyFieldSettings(Block& to, const Block& from)
{
    // All five data-source fields are copied, so the caption reads the same source as its block.
    to.DataVeri = from.DataVeri;
    to.EkranVeri = from.EkranVeri;
    to.Script = from.Script;
    to.EkranVeriText = from.EkranVeriText;
    to.DataVeriText = from.DataVeriText;
}

} // namespace

// ---- mouse

MouseInput TBlockEditor::mouseInput(const QMouseEvent& event, bool doubleClick) const
{
    const QPoint at = event.position().toPoint();
    // The mouse position is turned into page units, and the double-click flag travels with the
    // press through routeMouseDown.
    return MouseInput{ClientToWorld(at.x(), at.y()), event.button(), event.modifiers(), doubleClick};
}

void TBlockEditor::mousePressEvent(QMouseEvent* event)
{
    // The view takes the keyboard focus before the document checks, so later arrow nudges reach
    // it.
    setFocus(Qt::MouseFocusReason);
    if (!document() || isLoading())
        return;
    Block* taken = document()->root().routeMouseDown(mouseInput(*event, false));
    emit selectionChanged();
    // The menu opens only for a right press whose routed block is the focused one and while a menu
    // is set; the QPointer is null once that menu is deleted.
    if (event->button() == Qt::RightButton && taken && taken == FocusedBlock() && m_blockMenu)
        m_blockMenu->popup(event->globalPosition().toPoint());
}

void TBlockEditor::mouseMoveEvent(QMouseEvent* event)
{
    // The base viewer's move handling runs first, even with no document or while loading.
    TBlockViewer::mouseMoveEvent(event);
    if (!document() || isLoading())
        return;
    document()->root().routeMouseMove(mouseInput(*event, false));
}

void TBlockEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (!document() || isLoading())
        return;
    document()->root().routeMouseUp(mouseInput(*event, false));
    emit selectionChanged();
}

void TBlockEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!document() || isLoading())
        return;
    // A double click is routed as another press, flagged as a double click.
    Block* taken = document()->root().routeMouseDown(mouseInput(*event, true));
    emit selectionChanged();
    if (taken && event->button() == Qt::LeftButton)
        emit blockDoubleClicked(taken);
}

// ---- keyboard

void TBlockEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Escape drops any started shape and then falls through to the viewer, since it is not an
    // arrow key.
    if (key == Qt::Key_Escape)
        DropInsertShape();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (!arrow || !(ctrl || shift)) {
        TBlockViewer::keyPressEvent(event);
        return;
    }
    if (!FocusedBlock())
        return;
    // Left and Up give negative steps. Ctrl+Up calls OffsetSelectedTop(-1), Shift+Right calls
    // OffsetSelectedWidth(+1), and Ctrl+Shift does both moves.
    const double step = key == Qt::Key_Left || key == Qt::Key_Up ? -NudgeMillimetres : NudgeMillimetres;
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    if (ctrl)
        across ? OffsetSelectedLeft(step) : OffsetSelectedTop(step);
    if (shift)
        across ? OffsetSelectedWidth(step) : OffsetSelectedHeight(step);
}

// ---- drag and drop

void TBlockEditor::dragEnterEvent(QDragEnterEvent* event)
{
    std::optional<TBlockDrag> drag = blockDragFrom(event->mimeData());
    if (!drag || !drag->block || !document()) {
        event->ignore();
        return;
    }
    // The carried block is converted to the view's unit and its caption text is set once, when the
    // drag enters, and it is then kept for the move and drop events.
    if (drag->unit != unitType())
        drag->block->ConvertUnits(drag->unit, unitType());
    drag->unit = unitType();
    drag->block->setCaptionText(drag->block->EkranVeriText);
    m_dragged = std::make_unique<TBlockDrag>(std::move(*drag));
    event->acceptProposedAction();
    showDragged(event->position().toPoint());
}

void TBlockEditor::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_dragged) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    showDragged(event->position().toPoint());
}

void TBlockEditor::dragLeaveEvent(QDragLeaveEvent*)
{
    hideDragged();
}

void TBlockEditor::showDragged(const QPoint& client)
{
    std::unique_ptr<Block>& block = m_dragged->block;
    const QPointF at = ClientToWorld(client.x(), client.y());
    const QSizeF size(block->Width(), block->Height());
    const double angle = block->Angle();
    const QRectF before = block->GetPaintBounds();
    // The block is centred on the mouse: a 40 by 20 block at (100, 50) gets its top-left at (80,
    // 40).
    const QRectF box(at - QPointF(size.width() / 2, size.height() / 2), size);
    block = placedThroughRoot(document()->root(), std::move(block), box, angle);
    // The union of the old and new paint bounds is repainted, so the previous position is erased.
    const QRectF changed = before.united(block->GetPaintBounds());
    RequestRepaintRect(changed.left(), changed.top(), changed.right(), changed.bottom());
}

void TBlockEditor::hideDragged()
{
    if (!m_dragged)
        return;
    // Leaving the view discards the carried block.
    m_dragged.reset();
    RequestRepaint();
}

void TBlockEditor::dropEvent(QDropEvent* event)
{
    if (!m_dragged || !document()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QPoint global = viewport()->mapToGlobal(event->position().toPoint());
    // The drag is taken out of m_dragged and repainted away before any choice is asked for.
    std::unique_ptr<TBlockDrag> drag = std::move(m_dragged);
    RequestRepaint();
    // A field asks first, so that a cancelled drop leaves no undo step behind.
    const FieldDropChoice choice = !drag->fromFieldList ? FieldDropChoice::Text
                                   : OnChooseFieldDrop  ? OnChooseFieldDrop(global - QPoint(2, 2))
                                                        : FieldDropChoice::Text;
    if (choice == FieldDropChoice::Cancel)
        return;
    SaveUndo();
    std::unique_ptr<Block> block = droppedBlock(*drag, choice);
    // The caption gets the same screen text as the placed block.
    if (auto* yazi = dynamic_cast<YaziYaz*>(block.get()); yazi && yazi->caption())
        yazi->caption()->EkranVeriText = yazi->EkranVeriText;
    Block* placed = block.get();
    Root& root = document()->root();
    root.AddBlock(std::move(block));
    // Every other block is unselected, and the placed block then becomes focused without being
    // marked selected.
    Notification unselect(NotifyCode::Unselect, placed);
    root.dispatch(unselect);
    placed->setFlagWord(std::uint16_t((placed->FlagWord() & ~BlockFlag::Selected) | BlockFlag::Focused));
    placed->Invalidate();
    focusChanged(placed);
    emit selectionChanged();
}

std::unique_ptr<Block> TBlockEditor::droppedBlock(TBlockDrag& drag, FieldDropChoice choice)
{
    std::unique_ptr<Block> carried = std::move(drag.block);
    // A plain drag is placed as it was carried.
    if (!drag.fromFieldList)
        return carried;
    if (choice == FieldDropChoice::Text) {
        // As text, the block is marked as a data field, and its caption gets the same settings.
        carried->DataVeri = true;
        carried->EkranVeri = false;
        carried->Script = false;
        if (Block* caption = carried->caption())
            copyFieldSettings(*caption, *carried);
        return carried;
    }
    auto barcode = std::make_unique<TYeniBarkod>();
    barcode->EkranVeri = carried->EkranVeri;
    barcode->EkranVeriText = carried->EkranVeriText;
    barcode->Script = false;
    barcode->DataVeri = true;
    barcode->DataVeriText = carried->DataVeriText;
    // The barcode is placed at the field's left and top with its width and three times its height,
    // at angle 0: a 30 by 5 field gives a 30 by 15 barcode. The carried block is freed when the
    // function returns.
    const QRectF box(carried->Left(), carried->Top(), carried->Width(), 3 * carried->Height());
    return placedThroughRoot(document()->root(), std::move(barcode), box, 0);
}

} // namespace kalvora
