// How the Root routes the mouse: the focused block's grips first, then the topmost block under the
// point, else the Root's own rubber band. Also the selection by rectangle and its feedback.

#include "model/document/Root.h"
#include "model/document/UnitType.h"
#include "model/document/PaperOptions.h"
#include "model/document/ViewMetrics.h"

#include <QPainter>

namespace kalvora {

namespace {

// The topmost block under a point given in `parent`'s own coordinates: children last to first,
// each one's own children before itself.
Block* topmostIn(Block& parent, QPointF p)
{
    // Children are scanned last to first, and each child's own children before itself, so a hit on
    // a later or deeper block wins.
    for (int i = parent.childCount() - 1; i >= 0; --i) {
        Block& c = *parent.child(i);
        const QPointF own = c.parentToOwn(p);
        if (Block* inner = topmostIn(c, own))
            return inner;
        // A grouped block is never returned itself; only a hit among its children, found just
        // above, reaches the caller.
        if (c.Grouped)
            continue;
        // A selected block's grips can lie outside its 0..Width, 0..Height box, so they are tested
        // before the bounds check.
        if (c.isSelected() && c.gripAt(own, true))
            return &c;
        // The cheap box test runs first; HitTest then decides on the block's actual shape.
        if (own.x() >= 0 && own.x() <= c.Width() && own.y() >= 0 && own.y() <= c.Height()
            && c.HitTest(own.x(), own.y()))
            return &c;
    }
    return nullptr;
}

// Depth-first in child order, each block before its children; the first block with the Captured
// flag is returned.
Block* capturedIn(Block& parent)
{
    for (const auto& c : parent.children()) {
        if (c->hasFlag(BlockFlag::Captured))
            return c.get();
        if (Block* inner = capturedIn(*c))
            return inner;
    }
    return nullptr;
}

} // namespace

// Half an inch in the document's unit, about 12.7 in a millimetre document.
double Root::clickSide() const
{
    return ConvertLength(UnitType::Inch, documentUnit(), 0.5);
}

UnitType Root::documentUnit() const
{
    // Without paper options, the document counts as millimetres.
    return paper() ? paper()->unit : UnitType::Millimeter;
}

Block* Root::blockAt(QPointF world)
{
    return topmostIn(*this, world);
}

Block* Root::captured()
{
    return capturedIn(*this);
}

Block* Root::routeMouseDown(const MouseInput& m)
{
    Block* focused = focusedBlock();
    // With the snap point tool and a focused block, every press is consumed: a left press adds a
    // snap point there and no block gets the mouse.
    if (focused && toolState.tool == TBlockInsertMode::bimInsertSnapPoint) {
        if (m.button == Qt::LeftButton)
            addSnapPoint(*focused, m.pos);
        return nullptr;
    }
    Block* target = nullptr;
    // The focused block's grips win over any block lying above them.
    if (focused && focused->gripAt(focused->worldToOwn(m.pos), true))
        target = focused;
    else
        target = blockAt(m.pos);
    if (target) {
        // The target gets the position in its own coordinates and is returned to the caller.
        target->MouseDown(m.at(target->worldToOwn(m.pos)));
        return target;
    }
    if (m.button != Qt::LeftButton)
        return nullptr;
    if (insertToolArmed()) {
        pressInsert(m);
        return nullptr;
    }
    // A double click on empty space neither unselects nor starts a band.
    if (!m.doubleClick) {
        Notification unselect(NotifyCode::Unselect, this);
        dispatch(unselect);
        if (focused) {
            Notification changed(NotifyCode::FocusChanged, this);
            dispatch(changed);
        }
        startRubberBand(m.pos);
    }
    return nullptr;
}

void Root::routeMouseMove(const MouseInput& m)
{
    // The cursor is reset to the arrow on every move before routing, so a block that wants another
    // cursor must set it again.
    Notification arrow(NotifyCode::SetCursor, this);
    arrow.cursor = int(BlockCursor::Arrow);
    dispatch(arrow);
    if (toolState.rubberBand) {
        dragRubberBand(m.pos);
        return;
    }
    // A block pressed while a point-by-point shape is under way keeps the mouse until released.
    Block* target = captured();
    // An insert drag follows the mouse only while no block is captured.
    if (!target && toolState.drawing) {
        dragInsert(m.pos);
        return;
    }
    if (!target)
        target = focusedBlock();
    if (!target)
        target = blockAt(m.pos);
    if (target)
        target->MouseMove(m.at(target->worldToOwn(m.pos)));
}

void Root::routeMouseUp(const MouseInput& m)
{
    // A captured block gets the release before any rubber band or insertion is finished.
    if (Block* target = captured()) {
        target->MouseUp(m.at(target->worldToOwn(m.pos)));
        return;
    }
    if (toolState.rubberBand) {
        // A last drag to the release point makes the band end where the mouse was let go.
        dragRubberBand(m.pos);
        finishRubberBand();
        return;
    }
    if (toolState.drawing) {
        finishInsert();
        return;
    }
    if (Block* target = blockAt(m.pos))
        target->MouseUp(m.at(target->worldToOwn(m.pos)));
}

// ---- rubber band

void Root::startRubberBand(QPointF world)
{
    toolState.pressX = toolState.currentX = float(snap(world.x()));
    toolState.pressY = toolState.currentY = float(snap(world.y()));
    toolState.rubberBand = true;
}

QRectF Root::rubberBandRect() const
{
    return QRectF(toolState.press(), toolState.current()).normalized();
}

void Root::dragRubberBand(QPointF world)
{
    const QRectF before = rubberBandRect();
    toolState.currentX = float(snap(world.x()));
    toolState.currentY = float(snap(world.y()));
    // Repainting the union of the old and new rectangles erases the old outline.
    Invalidate(before.united(rubberBandRect()));
}

void Root::finishRubberBand()
{
    QRectF band = rubberBandRect();
    // The flag is cleared before invalidating, so the repaint no longer draws the band.
    toolState.rubberBand = false;
    Invalidate(band);
    // A click without a drag selects a clickSide square that extends right and down from the press
    // point, for example 12.7 by 12.7 in millimetres.
    if (toolState.press() == toolState.current()) {
        const double side = clickSide();
        band = QRectF(toolState.press(), QSizeF(side, side));
    }
    selectInside(band);
}

void Root::selectInside(const QRectF& world)
{
    // Selection itself is left to the RubberBandSelect handler, which receives the rectangle.
    Notification n(NotifyCode::RubberBandSelect, this);
    n.rect = world;
    dispatch(n);
}

void Root::SelectAll()
{
    // A fixed rectangle from (-1000, -1000) to (1000, 1000) is sent through the same notification
    // as a rubber band.
    selectInside(QRectF(QPointF(-1000, -1000), QPointF(1000, 1000)));
}

void Root::paintToolFeedback(QPainter& painter)
{
    // The insert preview draws only while an insertion is under way; the band is painted after it,
    // with a dotted pen one pixel wide.
    paintInsertPreview(painter);
    if (!toolState.rubberBand)
        return;
    painter.save();
    painter.setPen(QPen(QColor::fromRgba(0x990000FF), PixelSize, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rubberBandRect());
    painter.restore();
}

} // namespace kalvora
