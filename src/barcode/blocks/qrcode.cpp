/*
 * Registers the qrcode block. The constructor applies the pack styles with true, then overrides
 * three stroke fields before adding snap points and the displayed text. staticClassInfo lists nine
 * properties; three of them are written only when they differ from their defaults.
 */
#include "barcode/blocks/qrcode.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

qrcode::qrcode()
{
    usePackStyles(*this, true);
    // These three assignments run after usePackStyles, so they take precedence over whatever it
    // set for cap, pattern and width.
    Stroke.Cap = LineCapType::CapSquare;
    Stroke.Pattern = LinePatternType::LinePaternSolid;
    Stroke.Width = 0;
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& qrcode::staticClassInfo()
{
    using T = qrcode;
    // The local alias is read only while the static list is built on the first call.
    const auto unless = WriteWhen::UnlessDefault;
    static const ClassInfo info("qrcode", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
        prop::real<T>("ModuleSize", field<T, double>(&T::ModuleSize)),
        prop::enumeration<T>("Level", qrEccLevelInfo(), field<T, int>(&T::Level), unless,
                             int(TpsQrEccLevel::QrEccLevelL)),
        prop::integer<T>("Mask", field<T, std::int64_t>(&T::Mask)),
        prop::enumeration<T>("Mode", qrModeInfo(), field<T, int>(&T::Mode), unless,
                             int(TpsQrMode::QrAutomatic)),
        prop::integer<T>("Version", field<T, std::int64_t>(&T::Version)),
        prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
        prop::boolean<T>("Mikro", field<T, bool>(&T::Mikro), unless, false),
    });
    return info;
}

const ClassInfo& qrcode::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
