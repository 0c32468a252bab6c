/*
 * Registers the TYeniBarkod block. The constructor applies the encoder styles, snap points and
 * displayed text. sampleValue gives a demonstration value for each symbology in TBarkodtipi.
 * staticClassInfo exposes six properties, with Tipi as an enumeration over barkodtipiInfo.
 */
#include "barcode/blocks/TYeniBarkod.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

#include <array>

namespace kalvora {

TYeniBarkod::TYeniBarkod()
{
    useEncoderStyles(*this);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

// The sample is picked by the enum's underlying integer used as an index, so the array's order
// must follow TBarkodtipi's order. For example, the value 2 gives "Barkod123".
QString TYeniBarkod::sampleValue(TBarkodtipi type)
{
    static constexpr std::array<const char*, 21> samples{
        "8690050220521", "40329574", "Barkod123", "BARKOD123", "barkod123", "40329574", "40329574",
        "40329574", "40329574", "40329574", "A40156B", "12345670", "123-45", "12345670", "12",
        "12345", "042100005264", "042100005264", "8690050220521", "49123456", "4990050220526"};
    const auto i = static_cast<std::size_t>(type);
    // Any index of 21 or more, including a negative value cast to size_t, falls outside the array
    // and gives an empty QString.
    return i < samples.size() ? QString::fromLatin1(samples[i]) : QString();
}

const ClassInfo& TYeniBarkod::staticClassInfo()
{
    using T = TYeniBarkod;
    static const ClassInfo info("TYeniBarkod", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
        prop::real<T>("PixelGenislik", field<T, double>(&T::PixelGenislik)),
        prop::real<T>("XBoyut", field<T, double>(&T::XBoyut)),
        prop::enumeration<T>("Tipi", barkodtipiInfo(), field<T, int>(&T::Tipi)),
        prop::boolean<T>("YaziGoster", field<T, bool>(&T::YaziGoster)),
    });
    return info;
}

const ClassInfo& TYeniBarkod::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
