#pragma once

#include <QPointF>
#include <Qt>

namespace kalvora {

// A mouse event as the tree routes it. `pos` is in the coordinates of whoever receives it: world
// (label) coordinates for the Root, the block's own coordinates for a block.
struct MouseInput {
    QPointF pos;
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    bool doubleClick = false;

    MouseInput at(QPointF p) const
    {
        MouseInput m = *this;
        m.pos = p;
        return m;
    }
};

// The cursors a block asks for while the mouse hovers it.
enum class BlockCursor : int { Arrow, SizeAll, Cross, Hand };

} // namespace kalvora
