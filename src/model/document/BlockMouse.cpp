// How a block answers the mouse events the Root routes to it: selection, dragging, hover.

#include "model/document/Block.h"
#include "model/document/Root.h"
#include "model/document/TextBlock.h"

#include <utility>

namespace kalvora {

namespace {

// Builds a notification that carries only a code, with this block as sender, and passes it to the
// block's own Notify.
void send(Block& from, NotifyCode code)
{
    Notification n(code, &from);
    from.Notify(n);
}

// Relies on the order of PointKind. Kinds up to pkRightBottom get the sizing cursor, the following
// kinds up to pkRotateLeftBottom get the hand, and every later kind gets the cross.
BlockCursor cursorFor(PointKind k)
{
    using K = PointKind;
    if (k <= K::pkRightBottom)
        return BlockCursor::SizeAll;
    if (k <= K::pkRotateLeftBottom)
        return BlockCursor::Hand;
    return BlockCursor::Cross;
}

// A flag word made focused: the focus replaces a mere selection.
std::uint16_t focusedFlags(std::uint16_t flags)
{
    return std::uint16_t((flags & ~BlockFlag::Selected) | BlockFlag::Focused);
}

void setCursor(Block& from, BlockCursor cursor)
{
    Notification n(NotifyCode::SetCursor, &from);
    n.cursor = int(cursor);
    from.Notify(n);
}

} // namespace

void Block::MouseDown(const MouseInput& m)
{
    // A grouped block ignores presses, so it is neither selected nor dragged.
    if (Grouped)
        return;
    // Only a left double-click focuses the block and may open text editing. Double-clicks with
    // other buttons are dropped, and neither path starts a drag.
    if (m.doubleClick) {
        if (m.button == Qt::LeftButton)
            focusOnDoubleClick();
        return;
    }
    const Block* before = focusedBlock();
    const bool wasSelected = isSelected();
    const bool left = m.button == Qt::LeftButton;
    const bool ctrl = m.modifiers & Qt::ControlModifier;
    // Ctrl adds to the selection and a selected block keeps it; any other press starts a new one.
    send(*this, ctrl || wasSelected ? NotifyCode::Demote : NotifyCode::Unselect);
    // A plain right press on an unselected block still sends Unselect but leaves this block
    // unfocused.
    if (left || ctrl || wasSelected)
        m_flags = focusedFlags(m_flags);
    if (left) {
        m_flags |= BlockFlag::Captured | BlockFlag::Dragging;
        m_pressOwn = m.pos;
        m_dragPoint = nullptr;
        m_undoTaken = false;
    }
    // The focused block is compared before and after the press, so pressing the block that already
    // has focus sends no FocusChanged.
    if (focusedBlock() != before)
        send(*this, NotifyCode::FocusChanged);
    // An already selected block may move at once, so its undo snapshot is taken here. A Kilitli
    // block never picks a grip.
    if (left && wasSelected) {
        takeUndoOnce();
        m_dragPoint = Kilitli ? nullptr : gripAt(m.pos, true);
        // A grip held by a snap point is taken off that point before it is dragged.
        if (m_dragPoint && m_dragPoint->attachedTo) {
            Notification off(NotifyCode::SnapTakeOff, this);
            off.point = m_dragPoint;
            Notify(off);
        }
    }
    Invalidate();
}

void Block::focusOnDoubleClick()
{
    const bool wasFocused = isFocused();
    send(*this, NotifyCode::Unselect);
    m_flags = focusedFlags(m_flags);
    if (!wasFocused)
        send(*this, NotifyCode::FocusChanged);
    Invalidate();
    Block* text = nullptr;
    // The text to edit is the first child if that child is a TextBlock, otherwise the block itself
    // if it is one. With neither, no EditText is sent.
    if (!m_children.empty() && dynamic_cast<TextBlock*>(m_children.front().get()))
        text = m_children.front().get();
    else if (dynamic_cast<TextBlock*>(this))
        text = this;
    if (text)
        send(*text, NotifyCode::EditText);
}

void Block::MouseMove(const MouseInput& m)
{
    // Kilitli and grouped blocks neither hover nor drag.
    if (Kilitli || Grouped)
        return;
    if (!hasFlag(BlockFlag::Dragging)) {
        hover(m.pos);
        return;
    }
    // A grip picked at the press reshapes the block; without one, the whole block moves.
    if (m_dragPoint)
        dragGrip(*m_dragPoint, m.pos);
    else
        dragBlock(m.pos);
}

void Block::MouseUp(const MouseInput&)
{
    // A grip is dropped onto a snap point only if it can connect, the press armed dragging and the
    // block is not Kilitli.
    if (m_dragPoint && m_dragPoint->connectable() && hasFlag(BlockFlag::Dragging) && !Kilitli) {
        Notification drop(NotifyCode::SnapDrop, this);
        drop.point = m_dragPoint;
        Notify(drop);
    }
    // The gesture always ends by clearing capture, dragging and the held grip, whatever button was
    // pressed.
    m_flags &= ~(BlockFlag::Captured | BlockFlag::Dragging);
    m_dragPoint = nullptr;
}

// A block pressed before it was selected moves in the same gesture; its snapshot comes with the
// first motion, so that every move can be undone.
void Block::takeUndoOnce()
{
    // std::exchange sets the flag and returns its old value, so only the first call in a gesture
    // sends SaveUndo. MouseDown clears the flag again.
    if (std::exchange(m_undoTaken, true))
        return;
    send(*this, NotifyCode::SaveUndo);
}

void Block::dragBlock(QPointF own)
{
    const QPointF motion = own - m_pressOwn;
    // A press with no movement returns before the snapshot, so a plain click leaves no undo step.
    if (motion.isNull())
        return;
    takeUndoOnce();
    // The motion in the parent's axes.
    const QPointF d = ownToParentPoint(motion) - ownToParentPoint(QPointF(0, 0));
    // Moving the block pulls its attached points away from their snap points, so each of them is
    // taken off first.
    releaseConnections();
    // Only left and top are snapped; width, height and angle stay as they are.
    SetBounds(snap(m_left + d.x()), snap(m_top + d.y()), m_width, m_height, m_angle, true);
    Notification others(NotifyCode::MoveSelected, this);
    // The notification carries the unsnapped delta d, while this block itself landed on the
    // snapped position.
    others.delta = d;
    Notify(others);
}

void Block::releaseConnections()
{
    for (const auto& p : Points) {
        if (!p->attachedTo)
            continue;
        Notification off(NotifyCode::SnapTakeOff, this);
        off.point = p.get();
        Notify(off);
    }
}

void Block::hover(QPointF own)
{
    // Grips are looked up only on a selected block; an unselected block always shows the hand
    // cursor.
    BlockPoint* grip = isSelected() ? gripAt(own, true) : nullptr;
    setCursor(*this, grip ? cursorFor(grip->Kind) : BlockCursor::Hand);
    if (isSelected())
        setHotPoint(grip);
}

void Block::setHotPoint(BlockPoint* hot)
{
    // Only points whose hot state changes are repainted. Passing null clears every grip.
    for (const auto& p : Points) {
        const bool on = p.get() == hot;
        if (p->hot == on)
            continue;
        p->hot = on;
        const QPointF at = ownToWorldPoint(p->pos());
        Invalidate(QRectF(at, at));
    }
}

} // namespace kalvora
