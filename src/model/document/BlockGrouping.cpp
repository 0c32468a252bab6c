// Z-order, grouping and ungrouping.

#include "model/document/Block.h"
#include "model/document/Root.h"

#include <algorithm>
#include <limits>

namespace kalvora {

namespace {

// Sends SaveUndo from sender before each edit below changes the tree.
void saveUndo(Block& sender)
{
    Notification n(NotifyCode::SaveUndo, &sender);
    sender.Notify(n);
}

// Focused or selected blocks that are not fixed parts of their parent; their own children are
// not searched further.
void collectSelected(Block& block, std::vector<Block*>& out)
{
    // A selected, unlocked child is taken whole. Otherwise the search descends into it, so
    // selected blocks inside groups are found too.
    for (const auto& c : block.children()) {
        if (c->isSelected() && !c->Locked)
            out.push_back(c.get());
        else
            collectSelected(*c, out);
    }
}

} // namespace

void Block::BringToFront()
{
    if (!m_parent)
        return;
    saveUndo(*this);
    auto& list = m_parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Rotates this block to the end of its parent's list, keeping the others in order.
    std::rotate(it, it + 1, list.end());
    Invalidate();
}

void Block::SendToBack()
{
    if (!m_parent)
        return;
    saveUndo(*this);
    auto& list = m_parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Rotates this block to the front of its parent's list, keeping the others in order.
    std::rotate(list.begin(), it, it + 1);
    Invalidate();
}

Block* Root::GroupSelection()
{
    // Undo is saved even when nothing turns out to be selected.
    saveUndo(*this);
    std::vector<Block*> members;
    collectSelected(*this, members);
    if (members.empty())
        return nullptr;

    // Each member's bounds are read before it is detached from its parent.
    std::vector<std::unique_ptr<Block>> detached;
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (Block* m : members) {
        const QRectF b = m->GetBounds();
        left = std::min(left, b.left());
        top = std::min(top, b.top());
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
        detached.push_back(m->parent()->RemoveBlock(m));
    }
    auto owned = std::make_unique<Block>();
    Block* group = owned.get();
    group->storeGeometry(left, top, 1, 1, 0);
    AddBlock(std::move(owned));
    // The group is added before SetBounds, because SetBounds ignores a block with no parent.
    group->SetBounds(left, top, right - left, bottom - top, 0, false);
    for (auto& m : detached) {
        m->m_flags &= ~BlockFlag::SelectionBits;
        m->Grouped = true;
        // Each member's left and top are shifted by the group's corner, so they are measured from
        // it.
        m->storeGeometry(m->m_left - left, m->m_top - top, m->m_width, m->m_height, m->m_angle);
        group->AddBlock(std::move(m));
    }
    group->m_flags |= BlockFlag::Focused;
    group->Invalidate();
    return group;
}

bool Block::canUngroup() const
{
    if (!m_parent)
        return false;
    return std::any_of(m_children.begin(), m_children.end(), [](const auto& c) { return !c->Locked; });
}

void Block::Ungroup()
{
    // Ungrouping needs a parent and at least one unlocked child; locked children stay in the
    // group.
    if (!canUngroup())
        return;
    saveUndo(*this);
    // First to last, so the members keep their stacking order on the parent.
    std::vector<Block*> members;
    for (const auto& c : m_children)
        if (!c->Locked)
            members.push_back(c.get());
    for (Block* c : members) {
        std::unique_ptr<Block> owned = RemoveBlock(c);
        // The member's origin is mapped into the group's parent while the group's transform still
        // applies.
        const QPointF origin = ownToParentPoint(QPointF(c->m_left, c->m_top));
        c->m_parent = m_parent; // so that SetBounds accepts it before it is re-added
        c->m_flags |= BlockFlag::Selected;
        c->Grouped = false;
        c->SetBounds(origin.x(), origin.y(), c->m_width, c->m_height, c->m_angle, false);
        // For members with a rotatecenter point, the group's angle is added while pivoting about
        // the member's own origin (centre set to 0,0), and the old centre is then restored.
        if (c->point(QStringLiteral("rotatecenter"))) {
            const QPointF centre = c->RotationCentre();
            c->setRotationCentre(QPointF(0, 0));
            c->SetBounds(c->m_left, c->m_top, c->m_width, c->m_height, c->m_angle + m_angle, false);
            c->setRotationCentre(centre);
        }
        m_parent->AddBlock(std::move(owned));
    }
    // The group itself stays in its parent, now deselected.
    m_flags &= ~BlockFlag::SelectionBits;
    Invalidate();
}

} // namespace kalvora
