#pragma once

#include "model/document/Block.h"
#include "model/gallery/GalleryShapes.h"
#include "model/gallery/ProceduredBlock.h"

#include <cstddef>
#include <memory>

namespace kalvora {

// A gallery figure drawn by its class's outline procedure; the class is given by its index in
// `galleryShapes()`.
class OutlineShape : public ProceduredBlock {
public:
    explicit OutlineShape(std::size_t shapeIndex);

    const ClassInfo& classInfo() const override;

private:
    std::size_t m_shape;
};

// A triangle or diamond: one closed figure through the current positions of named standard
// points, so dragging those points reshapes it.
class CornerShape : public Block {
public:
    explicit CornerShape(std::size_t shapeIndex);

    const GalleryShape& shape() const;
    QPainterPath outlinePath() const;

    void Draw(QPainter& painter) override;
    bool HitTest(double x, double y) const override;

    const ClassInfo& classInfo() const override;

private:
    std::size_t m_shape;
};

// The class of the gallery shape with that index; each has a class of its own, and its
// constructor makes the block of that shape.
const ClassInfo& galleryClassInfo(std::size_t shapeIndex);

} // namespace kalvora
