/*
 * Registers the TYeniQrcode block. The constructor applies the encoder styles, snap points and
 * displayed text. staticClassInfo lists five properties over Block's.
 */
#include "barcode/blocks/TYeniQrcode.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

TYeniQrcode::TYeniQrcode()
{
    useEncoderStyles(*this);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& TYeniQrcode::staticClassInfo()
{
    using T = TYeniQrcode;
    static const ClassInfo info("TYeniQrcode", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::enumeration<T>("KarakterSet", karakterSetInfo(), field<T, int>(&T::KarakterSet),
                             WriteWhen::UnlessDefault, int(TKarakterSet::cUTF8)),
        prop::integer<T>("Mask", field<T, std::int64_t>(&T::Mask)),
        prop::integer<T>("Version", field<T, std::int64_t>(&T::Version)),
        prop::integer<T>("Level", field<T, std::int64_t>(&T::Level)),
    });
    return info;
}

const ClassInfo& TYeniQrcode::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
