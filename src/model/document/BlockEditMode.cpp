// Which grips of a block are active in each edit mode of the editor.

#include "model/document/Block.h"

#include <optional>

namespace kalvora {

namespace {

using K = PointKind;

bool between(K kind, K first, K last)
{
    return kind >= first && kind <= last;
}

bool isResizeKind(K k)
{
    return between(k, K::pkLeft, K::pkRightBottom);
}

bool isCornerRotateKind(K k)
{
    return between(k, K::pkRotateLeftTop, K::pkRotateLeftBottom);
}

bool isSideResizeKind(K k)
{
    return between(k, K::pkLeft, K::pkBottom);
}

// Whether the mode switches the point on or off; nullopt leaves it as it is (line ends, snap
// points, block points, and the `rotate` handle in the rotate mode).
std::optional<bool> enabledIn(TBlockEditMode mode, K k)
{
    const bool governed = between(k, K::pkLeft, K::pkRotate) || k == K::pkRotateCenter || k == K::pkFreePoint;
    if (!governed)
        return std::nullopt;
    switch (mode) {
    case TBlockEditMode::bemResize: return isResizeKind(k);
    case TBlockEditMode::bemRotate:
        if (k == K::pkRotate)
            return std::nullopt;
        return isSideResizeKind(k) || isCornerRotateKind(k) || k == K::pkRotateCenter;
    case TBlockEditMode::bemSegment: return k == K::pkFreePoint;
    case TBlockEditMode::bemResizeAndRotate: return isResizeKind(k) || k == K::pkRotate || k == K::pkRotateCenter;
    }
    return std::nullopt;
}

bool supports(const Block& b, TBlockEditMode mode)
{
    switch (mode) {
    case TBlockEditMode::bemResize:
    case TBlockEditMode::bemResizeAndRotate: return b.hasFlag(BlockFlag::Resizable);
    case TBlockEditMode::bemRotate: return b.hasFlag(BlockFlag::Rotatable);
    case TBlockEditMode::bemSegment: return b.hasFlag(BlockFlag::HasVertices);
    }
    return false;
}

} // namespace

void Block::setEditMode(TBlockEditMode mode)
{
    m_editMode = mode;
    if (isEditable())
        enablePointsFor(mode);
    for (auto& c : m_children)
        c->setEditMode(mode);
}

void Block::enablePointsFor(TBlockEditMode mode)
{
    if (!supports(*this, mode))
        return;
    for (const auto& p : Points) {
        if (const std::optional<bool> on = enabledIn(mode, p->Kind))
            p->Enabled = *on;
    }
}

} // namespace kalvora
