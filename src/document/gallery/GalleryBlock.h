#pragma once

#include "document/Block.h"
#include "document/gallery/GalleryShapes.h"

#include <cstddef>

namespace kalvora {

// A block of one gallery class, given by its index in `galleryShapes()`.
class GalleryBlock : public Block {
public:
    explicit GalleryBlock(std::size_t shapeIndex);

    const GalleryShape& shape() const;

    const ClassInfo& classInfo() const override;
    // The class of the gallery shape with that index; each has a class of its own.
    static const ClassInfo& classInfoOf(std::size_t shapeIndex);

private:
    std::size_t m_shape;
};

} // namespace kalvora
