/*
 * Builds the gallery's block classes: each entry of galleryShapes gets its own ClassInfo. Its
 * factory makes an OutlineShape when the entry lists no corners, and a CornerShape otherwise.
 * OutlineShape takes its procedure from the outline found by class name, while CornerShape adds
 * its table points and outlines the named ones; both report the class built for their index.
 */
#include "model/gallery/GalleryBlock.h"

#include <deque>

namespace kalvora {

namespace {

// Null when no outline family has this class name; the block then draws nothing but its caption.
OutlineProcedure procedureOf(std::size_t shapeIndex)
{
    const NamedOutline* named = findGalleryOutline(galleryShapes()[shapeIndex].className);
    return named ? named->procedure : nullptr;
}

} // namespace

OutlineShape::OutlineShape(std::size_t shapeIndex) : ProceduredBlock(procedureOf(shapeIndex)), m_shape(shapeIndex) {}

const ClassInfo& OutlineShape::classInfo() const
{
    return galleryClassInfo(m_shape);
}

CornerShape::CornerShape(std::size_t shapeIndex) : m_shape(shapeIndex)
{
    for (const GalleryPoint& p : shape().points)
        Points.add(p.kind, p.x, p.y);
}

const GalleryShape& CornerShape::shape() const
{
    return galleryShapes()[m_shape];
}

QPainterPath CornerShape::outlinePath() const
{
    // Corner names with no matching point are skipped, so the polygon can have fewer corners than
    // the entry lists.
    QPolygonF corners;
    for (std::string_view name : shape().corners)
        if (const BlockPoint* p = point(QString::fromLatin1(name.data(), qsizetype(name.size()))))
            corners << p->pos();
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

void CornerShape::Draw(QPainter& painter)
{
    drawGalleryOutline(*this, painter, outlinePath());
}

bool CornerShape::HitTest(double x, double y) const
{
    return hitsGalleryShape(*this, outlinePath(), x, y);
}

const ClassInfo& CornerShape::classInfo() const
{
    return galleryClassInfo(m_shape);
}

namespace {

std::unique_ptr<Block> newGalleryBlock(std::size_t shapeIndex)
{
    if (galleryShapes()[shapeIndex].corners.empty())
        return std::make_unique<OutlineShape>(shapeIndex);
    return std::make_unique<CornerShape>(shapeIndex);
}

} // namespace

const ClassInfo& galleryClassInfo(std::size_t shapeIndex)
{
    // Built once, on the first call. A deque keeps earlier entries in place while later ones are
    // added, so the references this function returns stay valid.
    static const std::deque<ClassInfo> classes = [] {
        std::deque<ClassInfo> all;
        for (std::size_t i = 0; i < galleryShapes().size(); ++i) {
            const GalleryShape& s = galleryShapes()[i];
            // The base class follows the same choice that newGalleryBlock makes.
            const ClassInfo* base = s.corners.empty() ? &ProceduredBlock::staticClassInfo() : &Block::staticClassInfo();
            all.emplace_back(s.className, base, std::vector<PropertyInfo>{}, [i] { return newGalleryBlock(i); });
        }
        return all;
    }();
    return classes[shapeIndex];
}

} // namespace kalvora
