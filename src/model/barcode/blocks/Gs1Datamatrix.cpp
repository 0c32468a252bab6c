/*
 * Builds, draws and registers the GS1 Data Matrix block, which goes through the component pack.
 * Draw paints the block box, then maps the stored Mode, Format and FNC1 choices onto pack encoder
 * parameters. It encodes the content into a module matrix with a possible error. Under symbol
 * capture, the matrix, error and a PackRequest describing the symbology are recorded. Otherwise
 * paintPackMatrix lays the matrix out on printer dots or shows the error box.
 */
#include "model/barcode/blocks/Gs1Datamatrix.h"

#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/barcode/capture/PackMatrixSymbol.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "encoders/pack/PackDataMatrixEncoder.h"
#include "model/document/PropertyBuilders.h"

#include <QPainter>

namespace kalvora {

Gs1Datamatrix::Gs1Datamatrix()
{
    // Pack styling with true as the second argument, where the PDF417 block passes false.
    usePackStyles(*this, true);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

void Gs1Datamatrix::Draw(QPainter& painter)
{
    // Hard-edged rectangles for the dot layout; the setting stays on the painter after Draw
    // returns.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPackBox(painter, *this);
    encoders::pack::DataMatrixParams params;
    // Each stored enumeration is cast directly to the encoder's type, so their numeric values must
    // stay aligned.
    params.encoding = static_cast<encoders::pack::DataMatrixEncoding>(Mode);
    params.version = static_cast<int>(Format);
    params.fnc1InputType = static_cast<encoders::gs1::Fnc1InputType>(Fnc1GirisTipi);
    params.fnc1Type = static_cast<encoders::gs1::Fnc1Type>(Fnc1Tipi);
    const QString value = barcodeContent(*this, DesignContent::FieldName);
    const auto symbol = encoders::pack::encodePackDataMatrix(value.toStdString(), params);
    // The FNC1 settings go into the capture request as well as the encoder, so the recorded symbol
    // describes the same GS1 handling.
    const PackRequest request{QStringLiteral("DataMatrix"), params.fnc1Type, params.fnc1InputType};
    if (symbolCaptureOf(painter)) {
        captureSymbol(painter, *this, packMatrixSymbol(*this, symbol.modules, symbol.error, request, value));
        return;
    }
    // Error handling happens inside paintPackMatrix: a failed encode paints the error box instead
    // of the matrix.
    paintPackMatrix(painter, *this, symbol.modules, symbol.error);
}

const ClassInfo& Gs1Datamatrix::staticClassInfo()
{
    using T = Gs1Datamatrix;
    static const ClassInfo info(
        "Gs1Datamatrix", &Block::staticClassInfo(),
        {
            prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
            prop::enumeration<T>("Mode", dataMatrixEncodingInfo(), field<T, int>(&T::Mode)),
            prop::enumeration<T>("Format", dataMatrixVersionInfo(), field<T, int>(&T::Format)),
            prop::enumeration<T>("Fnc1GirisTipi", fnc1InputTypeInfo(), field<T, int>(&T::Fnc1GirisTipi)),
            prop::enumeration<T>("Fnc1Tipi", fnc1TypeInfo(), field<T, int>(&T::Fnc1Tipi)),
        },
        constructBlock<Gs1Datamatrix>);
    return info;
}

const ClassInfo& Gs1Datamatrix::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
