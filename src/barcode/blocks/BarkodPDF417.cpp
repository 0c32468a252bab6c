/*
 * Registers the BarkodPDF417 block. The constructor applies the pack styles with false, adds the
 * common snap points and seeds the displayed text from BarkodYazi. staticClassInfo builds, on its
 * first call, the eight named properties over Block's and hands the same object to every later
 * caller.
 */
#include "barcode/blocks/BarkodPDF417.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

BarkodPDF417::BarkodPDF417()
{
    // Gs1Datamatrix and qrcode pass true here; this block passes false.
    usePackStyles(*this, false);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& BarkodPDF417::staticClassInfo()
{
    using T = BarkodPDF417;
    static const ClassInfo info("BarkodPDF417", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
        prop::integer<T>("SutunSayisi", field<T, std::int64_t>(&T::SutunSayisi)),
        prop::integer<T>("SatirSayisi", field<T, std::int64_t>(&T::SatirSayisi)),
        prop::enumeration<T>("Mode", pdf417ModeInfo(), field<T, int>(&T::Mode)),
        prop::enumeration<T>("Hata", pdf417ErrorCorrectionInfo(), field<T, int>(&T::Hata)),
        prop::boolean<T>("Truncated", field<T, bool>(&T::Truncated)),
        prop::enumeration<T>("Kind", pdf417KindInfo(), field<T, int>(&T::Kind), WriteWhen::UnlessDefault,
                             int(TpsPDF417Kind::pkStandard)),
    });
    return info;
}

// Every instance reports the one static ClassInfo, so the property list is shared, not per object.
const ClassInfo& BarkodPDF417::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
