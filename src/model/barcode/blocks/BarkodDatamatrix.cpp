/*
 * Builds, draws and registers the Data Matrix block, which is encoded by the program's own
 * TDataMatrix encoder. Draw reads the block's content, configures the encoder from Mode,
 * sizeFormat and CellSize, and then takes one of two paths. Under symbol capture it hands the
 * module grid to captureSymbol. Otherwise it paints the symbol directly. staticClassInfo lists the
 * properties that are saved and creates new blocks through constructBlock.
 */
#include "model/barcode/blocks/BarkodDatamatrix.h"

#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/capture/ModuleGrid.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/barcode/draw2d/ModulePainter.h"
#include "encoders/datamatrix/TDataMatrix.h"
#include "model/document/PropertyBuilders.h"

namespace kalvora {

BarkodDatamatrix::BarkodDatamatrix()
{
    // Applies the shared encoder styles to this block's Fill and Stroke before anything else reads
    // them.
    useEncoderStyles(*this);
    addCommonSnapPoints();
    // The on-screen data text starts as the default value in BarkodYazi.
    EkranVeriText = BarkodYazi;
}

void BarkodDatamatrix::Draw(QPainter& painter)
{
    // The brush spans the whole block rectangle, so gradient or pattern fills line up with the
    // block rather than with the symbol.
    const QBrush brush = Fill.MakeBrush(QRectF(0, 0, Width(), Height()));
    const QString value = barcodeContent(*this, DesignContent::FieldName);
    encoders::TDataMatrix dm;
    dm.SetData(value.toStdU16String());
    // Mode is stored as an int-backed enumMode and cast straight to the encoder's enumeration, so
    // the two must share numeric values.
    dm.SetMode(static_cast<encoders::enumMode>(Mode));
    dm.SetSize(sizeFormat);
    dm.SetCellSize(CellSize);
    // With a capturing painter nothing is painted; the symbol is built into a ModuleGrid and
    // recorded under the name "DataMatrix" together with the encoded value, then Draw returns.
    if (symbolCaptureOf(painter)) {
        ModuleGrid grid;
        // The symbol side is the shorter block side, so for example a 40 by 25 block gives a
        // 25-unit square.
        dm.DrawSymbol(grid, std::min(Width(), Height()));
        captureSymbol(painter, *this, grid.symbol(QStringLiteral("DataMatrix"), value));
        return;
    }
    // The normal path paints into the same square of the shorter side, filling the modules with
    // the Fill brush.
    drawDataMatrixSymbol(painter, dm, brush, std::min(Width(), Height()));
}

const ClassInfo& BarkodDatamatrix::staticClassInfo()
{
    using T = BarkodDatamatrix;
    // A function-local static, so the property table is built once on first use and shared by
    // every instance. sizeFormat is not listed, so it never reaches a saved document.
    static const ClassInfo info("BarkodDatamatrix", &Block::staticClassInfo(),
                                {
                                    prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
                                    prop::real<T>("CellSize", field<T, double>(&T::CellSize)),
                                    prop::enumeration<T>("Mode", enumModeInfo(), field<T, int>(&T::Mode)),
                                    prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
                                },
                                constructBlock<BarkodDatamatrix>);
    return info;
}

const ClassInfo& BarkodDatamatrix::classInfo() const
{
    // Returns the same static object, so querying an instance or the class gives identical
    // metadata.
    return staticClassInfo();
}

} // namespace kalvora
