/*
 * A gallery block copies its points from the gallery shape at its index, and each gallery shape
 * has its own ClassInfo, built once from galleryShapes() on first use.
 */
#include "document/gallery/GalleryBlock.h"

#include <deque>

namespace kalvora {

GalleryBlock::GalleryBlock(std::size_t shapeIndex) : m_shape(shapeIndex)
{
    for (const GalleryPoint& p : shape().points)
        Points.add(p.kind, p.x, p.y);
}

const GalleryShape& GalleryBlock::shape() const { return galleryShapes()[m_shape]; }

const ClassInfo& GalleryBlock::classInfoOf(std::size_t shapeIndex)
{
    // Built on the first call. Every shape gets a class named after it, derived from Block, with
    // no properties of its own.
    static const std::deque<ClassInfo> classes = [] {
        std::deque<ClassInfo> all;
        for (const GalleryShape& s : galleryShapes())
            all.emplace_back(s.className, &Block::staticClassInfo(), std::vector<PropertyInfo>{});
        return all;
    }();
    // The index is not range-checked and must be below galleryShapes().size().
    return classes[shapeIndex];
}

const ClassInfo& GalleryBlock::classInfo() const { return classInfoOf(m_shape); }

} // namespace kalvora
