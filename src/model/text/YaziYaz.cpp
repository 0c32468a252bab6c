/*
 * A block that draws only its rectangle with its own fill and stroke. The constructor turns both
 * off, so by default nothing shows.
 */
#include "model/text/YaziYaz.h"

#include "model/document/ShapePainting.h"

namespace kalvora {

YaziYaz::YaziYaz()
{
    addCommonSnapPoints();
    Fill.Style = FillStyleType::FillNone;
    Stroke.Width = 0;
    Stroke.Alpha = 0;
    // Masking clears the colour's alpha byte and keeps its RGB.
    Stroke.Color &= 0x00FFFFFF;
}

void YaziYaz::Draw(QPainter& painter)
{
    QPainterPath path;
    path.addRect(brushBox());
    fillAndStroke(painter, path, Fill, Stroke, brushBox());
}

const ClassInfo& YaziYaz::staticClassInfo()
{
    static const ClassInfo info("YaziYaz", &Block::staticClassInfo(), {}, constructBlock<YaziYaz>);
    return info;
}

const ClassInfo& YaziYaz::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
