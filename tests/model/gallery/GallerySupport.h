#pragma once

// Gallery blocks placed in a parent; their pictures come from BlockPictures.h.

#include "BlockPictures.h"
#include "model/document/Block.h"
#include "model/fileformat/BlockClasses.h"

#include <memory>

namespace kalvora::testing {

// A parent holding one new block of the named class with the box (left, top, width, height).
struct Placed {
    Block parent;
    Block* block = nullptr;

    Placed(const char* className, QRectF box, double angle = 0)
    {
        const ClassInfo* c = findBlockClass(className);
        if (!c)
            return;
        auto owned = c->create();
        block = owned.get();
        parent.AddBlock(std::move(owned));
        block->SetBounds(box.left(), box.top(), box.width(), box.height(), 0, false);
        if (angle != 0) // turns about the centre of the new box
            block->SetBounds(box.left(), box.top(), box.width(), box.height(), angle, false);
    }
};

} // namespace kalvora::testing
