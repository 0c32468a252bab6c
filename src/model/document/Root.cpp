/*
 * Root is the top of a label's block tree, and it joins that tree to the code that shows it
 * through RootHooks. Each notification goes through dispatch. broadcast first hands it to the
 * blocks depth-first, starting with the Root itself, and stops once one answers. callHook then
 * passes it to the matching hook when that hook is set. Paint draws the children that meet the
 * painter's clip, and only then broadcasts DrawSelections and draws the focused block's selection
 * and the tool feedback on top. AddBlock announces each added child as BlockAdded.
 */
#include "model/document/Root.h"

#include "model/document/PaperOptions.h"

#include <QPainter>

#include <optional>

namespace kalvora {

Root::Root() : Block(BlockOptions{false, false}) {}

const ClassInfo& Root::staticClassInfo()
{
    // Root adds no properties of its own to Block's, and constructBlock<Root> is its factory.
    static const ClassInfo info("Root", &Block::staticClassInfo(), {}, constructBlock<Root>);
    return info;
}

const ClassInfo& Root::classInfo() const
{
    return staticClassInfo();
}

void Root::AddBlock(std::unique_ptr<Block> child)
{
    // The raw pointer is taken before ownership moves into the tree, so the new child can still be
    // announced; a null child is not announced.
    Block* raw = child.get();
    Block::AddBlock(std::move(child));
    if (raw) {
        Notification n(NotifyCode::BlockAdded, raw);
        dispatch(n);
    }
}

void Root::Paint(QPainter& painter)
{
    // A clipped paint (a view repainting part of itself) draws only the blocks that reach the clip.
    const std::optional<QRectF> clip = painter.hasClipping() ? std::optional(painter.clipBoundingRect()) : std::nullopt;
    for (const auto& c : children()) {
        // The Root's paper is given to each child before it paints.
        c->setPaper(paper());
        if (!clip || clip->intersects(c->GetPaintBounds()))
            c->Paint(painter);
    }
    // Selections are drawn after every block, so they sit on top; the focused block's selection
    // comes after those.
    Notification selections(NotifyCode::DrawSelections, this);
    selections.painter = &painter;
    dispatch(selections);
    if (Block* focused = focusedBlock())
        focused->DrawSelection(painter);
    paintToolFeedback(painter);
}

void Root::dispatch(Notification& n)
{
    // The tree sees the notification before the hook, so a block can answer it or fill its fields
    // first.
    broadcast(*this, n);
    callHook(n);
}

void Root::broadcast(Block& block, Notification& n)
{
    block.HandleNotification(n);
    if (n.answered)
        return;
    // Since dispatch starts at the Root, QueryRoot is answered right after the Root's own handler
    // unless that handler answered it; the children never see it.
    if (n.code == NotifyCode::QueryRoot) {
        n.found = this;
        n.answered = true;
        return;
    }
    // Copy: a handler may regroup the children (unselect, move).
    std::vector<Block*> kids;
    for (const auto& c : block.children())
        kids.push_back(c.get());
    // Depth-first, in child order, stopping at the first block that answers.
    for (Block* c : kids) {
        broadcast(*c, n);
        if (n.answered)
            return;
    }
}

void Root::callHook(Notification& n)
{
    using C = NotifyCode;
    // Each hook is called only when it is set, and only when the sender or point it needs is
    // present.
    switch (n.code) {
    case C::RepaintAll:
        if (hooks.repaintAll)
            hooks.repaintAll();
        break;
    case C::RepaintRect:
        if (hooks.repaintRect)
            hooks.repaintRect(n.rect);
        break;
    case C::SetCursor:
        if (hooks.setCursor)
            hooks.setCursor(n.cursor);
        break;
    case C::QueryGraphics:
        if (hooks.graphics)
            n.graphics = hooks.graphics();
        break;
    case C::EditText:
        if (hooks.editText && n.sender)
            hooks.editText(*n.sender);
        break;
    case C::EditImage:
        if (hooks.editImage && n.sender)
            hooks.editImage(*n.sender);
        break;
    case C::FocusChanged:
        if (hooks.focusChanged)
            hooks.focusChanged(n.sender);
        break;
    case C::BlockAdded:
        if (hooks.blockAdded && n.sender)
            hooks.blockAdded(*n.sender);
        break;
    case C::BlockInserted:
        if (hooks.blockInserted && n.sender)
            hooks.blockInserted(*n.sender);
        break;
    case C::GripRect:
        if (hooks.gripRect && n.point)
            hooks.gripRect(*n.point, n.gripRect);
        break;
    case C::DrawGrip:
    case C::DrawGripAlt:
        if (hooks.drawGrip && n.painter && n.sender && n.point)
            hooks.drawGrip(*n.painter, *n.sender, *n.point);
        break;
    case C::SaveUndo:
        if (hooks.saveUndo)
            hooks.saveUndo();
        break;
    default: break;
    }
}

} // namespace kalvora
