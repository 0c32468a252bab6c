/*
 * Registers the Gs1Datamatrix block. The constructor applies the pack styles with true, as qrcode
 * does, then the snap points and the displayed text. staticClassInfo lists BarkodYazi and four
 * enumeration properties, each backed by its own info table.
 */
#include "barcode/blocks/Gs1Datamatrix.h"

#include "barcode/blocks/BarcodeStyles.h"
#include "document/PropertyBuilders.h"

namespace kalvora {

Gs1Datamatrix::Gs1Datamatrix()
{
    usePackStyles(*this, true);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

const ClassInfo& Gs1Datamatrix::staticClassInfo()
{
    using T = Gs1Datamatrix;
    static const ClassInfo info("Gs1Datamatrix", &Block::staticClassInfo(), {
        prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
        prop::enumeration<T>("Mode", dataMatrixEncodingInfo(), field<T, int>(&T::Mode)),
        prop::enumeration<T>("Format", dataMatrixVersionInfo(), field<T, int>(&T::Format)),
        prop::enumeration<T>("Fnc1GirisTipi", fnc1InputTypeInfo(), field<T, int>(&T::Fnc1GirisTipi)),
        prop::enumeration<T>("Fnc1Tipi", fnc1TypeInfo(), field<T, int>(&T::Fnc1Tipi)),
    });
    return info;
}

const ClassInfo& Gs1Datamatrix::classInfo() const { return staticClassInfo(); }

} // namespace kalvora
