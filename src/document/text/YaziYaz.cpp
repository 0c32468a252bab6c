/*
 * A text box with the common snap points, no fill and an invisible stroke of zero width.
 */
#include "document/text/YaziYaz.h"

namespace kalvora {

YaziYaz::YaziYaz()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
    Stroke.Width = 0;
    Stroke.Alpha = 0;
    // Clears the top byte of Color and keeps the lower 24 bits.
    Stroke.Color &= 0x00FFFFFF;
}

const ClassInfo& YaziYaz::staticClassInfo()
{
    static const ClassInfo info("YaziYaz", &Block::staticClassInfo(), {});
    return info;
}

const ClassInfo& YaziYaz::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
