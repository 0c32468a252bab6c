/*
 * Gives a new curved-text block its defaults: the common snap points, no fill, a stroke whose
 * Alpha is 0, sample text copied into EkranVeriText, and a black caption colour. staticClassInfo
 * ties the class name to the CurvedText properties and to a constructor.
 */
#include "model/text/beziertext.h"

#include "model/document/TextBlock.h"

namespace kalvora {

beziertext::beziertext()
{
    addCommonSnapPoints();
    Stroke.Color = 0xFFFFFFFF;
    Stroke.Alpha = 0;
    Fill.Style = FillStyleType::FillNone;
    BezierTextYazi = QStringLiteral("Kalvora");
    EkranVeriText = BezierTextYazi;
    // The caption carries the curved text's font and colour.
    if (TextBlock* text = caption())
        text->Fill.Color = 0xFF000000;
}

const ClassInfo& beziertext::staticClassInfo()
{
    static const ClassInfo info(
        "beziertext", &Block::staticClassInfo(),
        curvedTextProperties([](Persistent& o) -> CurvedText& { return static_cast<beziertext&>(o); }),
        constructBlock<beziertext>);
    return info;
}

const ClassInfo& beziertext::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
