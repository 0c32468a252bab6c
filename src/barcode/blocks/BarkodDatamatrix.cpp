/*
 * Registers the BarkodDatamatrix block. The constructor applies the encoder styles and common snap
 * points and seeds the displayed text. staticClassInfo builds one shared property list with
 * Block's class info as its parent. That list holds the four fields the property system reads and
 * writes by name.
 */
#include "barcode/blocks/BarkodDatamatrix.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

BarkodDatamatrix::BarkodDatamatrix()
{
    useEncoderStyles(*this);
    addCommonSnapPoints();
    // EkranVeriText takes BarkodYazi's value only here, at construction.
    EkranVeriText = BarkodYazi;
}

const ClassInfo& BarkodDatamatrix::staticClassInfo()
{
    using T = BarkodDatamatrix;
    static const ClassInfo info("BarkodDatamatrix", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::real<T>("CellSize", field<T, double>(&T::CellSize)),
        prop::enumeration<T>("Mode", enumModeInfo(), field<T, int>(&T::Mode)),
        prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
    });
    return info;
}

const ClassInfo& BarkodDatamatrix::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
