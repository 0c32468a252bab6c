// Connecting a dragged point to the snap points of other blocks: highlighting the snap point under
// it, attaching it on release, and taking it off again.

#include "model/document/Block.h"
#include "model/document/ViewMetrics.h"

namespace kalvora {

BlockPoint* Block::snapPointUnder(QPointF world)
{
    const QPointF own = worldToOwn(world);
    const double half = 4 * PixelSize; // an 8-pixel square round a snap point
    BlockPoint* whole = nullptr;
    for (const auto& p : Points) {
        if (!p->Enabled)
            continue;
        if (p->Kind == PointKind::pkSnapPoint && std::abs(own.x() - p->X) <= half && std::abs(own.y() - p->Y) <= half)
            return p.get();
        if (p->Kind == PointKind::pkBlockSnapPoint && !whole && box().contains(own))
            whole = p.get();
    }
    return whole;
}

void Block::handleSnapNotification(Notification& n)
{
    BlockPoint* dragged = n.point;
    if (!dragged)
        return;
    if (n.code == NotifyCode::SnapTakeOff) {
        for (const auto& p : Points)
            p->disconnect(*dragged);
        return;
    }
    if (!m_parent || n.sender == this || !dragged->owner)
        return;
    BlockPoint* target = nullptr;
    if (n.code == NotifyCode::SnapDragOver)
        target = snapPointUnder(dragged->owner->ownToWorldPoint(dragged->pos()));
    bool changed = false;
    for (const auto& p : Points) {
        const bool lit = p.get() == target;
        if (n.code == NotifyCode::SnapDrop && p->highlighted && !n.found) {
            p->connect(*dragged);
            n.found = this;
        }
        if (p->highlighted != lit) {
            p->highlighted = lit;
            changed = true;
        }
    }
    if (n.found == this)
        UpdateConnections();
    if (changed)
        Invalidate();
}

} // namespace kalvora
