#pragma once

// A plain block on a Root, at a given place and angle, for the grip suites.

#include "GuiApplication.h"
#include "model/document/Root.h"

#include <memory>

namespace kalvora::testing {

inline Block& placedBlock(Root& root, QRectF bounds, double angle)
{
    ensureApplication();
    auto owned = std::make_unique<Block>();
    Block& block = *owned;
    root.AddBlock(std::move(owned));
    block.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height(), angle, false);
    return block;
}

} // namespace kalvora::testing
