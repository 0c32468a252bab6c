/*
 * Sets up the Dovrin1d block with no fill and a cleared, zero-width, zero-alpha square solid
 * stroke. It then adds snap points and seeds the displayed text. Its class info exposes only
 * BarkodYazi and AutoSize.
 */
#include "barcode/blocks/Dovrin1d.h"

#include "document/PropertyBuilders.h"

namespace kalvora {

Dovrin1d::Dovrin1d()
{
    // The fill and stroke are set field by field here, where the other blocks call a shared style
    // helper.
    Fill.Style = FillStyleType::FillNone;
    Stroke.Clear = true;
    Stroke.Alpha = 0;
    Stroke.Cap = LineCapType::CapSquare;
    Stroke.Pattern = LinePatternType::LinePaternSolid;
    Stroke.Width = 0;
    Stroke.Color = 0xFF000000;
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& Dovrin1d::staticClassInfo()
{
    using T = Dovrin1d;
    static const ClassInfo info("Dovrin1d", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
    });
    return info;
}

const ClassInfo& Dovrin1d::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
