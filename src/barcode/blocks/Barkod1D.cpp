/*
 * Defines the Barkod1D block. Its constructor applies the pack styles, adds the common snap points
 * and starts EkranVeriText with BarkodYazi's value. staticClassInfo lists the streamed properties
 * on top of Block's, and each property is bound to a member through field.
 */
#include "barcode/blocks/Barkod1D.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

Barkod1D::Barkod1D()
{
    usePackStyles(*this, true);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& Barkod1D::staticClassInfo()
{
    using T = Barkod1D;
    // Built once, on the first call, as a function-local static. MaxFont is written only when it
    // differs from 0; the other entries use their builder's default write rule.
    static const ClassInfo info("Barkod1D", &Block::staticClassInfo(), {
        prop::enumeration<T>("Tip", barcodeSymbologyInfo(), field<T, int>(&T::Tip)),
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
        prop::boolean<T>("YaziGoster", field<T, bool>(&T::YaziGoster)),
        prop::boolean<T>("KorumaCizgisi", field<T, bool>(&T::KorumaCizgisi)),
        prop::integer<T>("Aci", field<T, std::int64_t>(&T::Aci)),
        prop::boolean<T>("Saydam", field<T, bool>(&T::Saydam)),
        prop::boolean<T>("OtocheckDigit", field<T, bool>(&T::OtocheckDigit)),
        prop::boolean<T>("FontOtomatik", field<T, bool>(&T::FontOtomatik)),
        prop::integer<T>("MaxFont", field<T, std::int64_t>(&T::MaxFont), WriteWhen::UnlessDefault, 0),
    });
    return info;
}

// Returns the same table as staticClassInfo, so a lookup through an instance and a lookup through
// the class agree.
const ClassInfo& Barkod1D::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
