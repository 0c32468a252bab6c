/*
 * Scales outline tables into painter paths and finds a gallery class's outline by name.
 */
#include "model/gallery/Outline.h"

#include <initializer_list>

namespace kalvora {

void appendOutline(QPainterPath& path, const Outline& outline, float width, float height)
{
    std::size_t first = 0;
    // Each size must be at least one, and the sizes must add up to no more than the vertex count.
    // For example, arrow1 in a 100 x 50 box moves to (100, 50), draws lines to (0, 25), (100, 0)
    // and (67.7, 25), then closes.
    for (const std::uint16_t size : outline.figureSizes) {
        const auto figure = outline.vertices.subspan(first, size);
        first += size;
        path.moveTo(figure[0].x * width, figure[0].y * height);
        for (const OutlineVertex& v : figure.subspan(1))
            path.lineTo(v.x * width, v.y * height);
        path.closeSubpath();
    }
}

const NamedOutline* findGalleryOutline(std::string_view className)
{
    // Families are searched in this order, and the first name that matches wins.
    for (auto family : {basicShapeOutlines, arrowOutlines, starOutlines, solidOutlines, pictogramOutlines,
                        deviceOutlines, flowchartOutlines})
        for (const NamedOutline& named : family())
            if (named.className == className)
                return &named;
    return nullptr;
}

} // namespace kalvora
