/*
 * Converts the label width to pixels, then offsets and clamps the result. Example: 100 mm at scale
 * 1 and 96 dpi gives 100·96/25.4 ≈ 378 pixels, so left is the editor's x plus 428, unless the
 * screen edge pulls it back.
 */
#include "designer/properties/PropertyDialogPlacement.h"

#include <algorithm>
#include <cmath>

namespace kalvora::properties {

QPoint propertyDialogPosition(QPoint editorTopLeft, double labelWidth, UnitType unit, double scale, double dpi,
                              int dialogWidth, int screenWidth)
{
    double onScreen = labelWidth * scale * dpi;
    if (unit == UnitType::Millimeter)
        onScreen /= 25.4;
    const int left = editorTopLeft.x() + 50 + int(std::lround(onScreen));
    return {std::min(left, screenWidth - dialogWidth - 5), editorTopLeft.y() + 50};
}

} // namespace kalvora::properties
