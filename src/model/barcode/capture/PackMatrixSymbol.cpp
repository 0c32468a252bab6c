/*
 * Builds the DrawnSymbol for a matrix a pack encoder produced, in the block's own units. The
 * content is the GS1 conversion of the value when that conversion succeeds, else the raw value. An
 * encoder error returns before any layout, with the error text set.
 */
#include "model/barcode/capture/PackMatrixSymbol.h"

#include "encoders/gs1/Gs1Conversion.h"
#include "encoders/pack/MatrixDrawing.h"
#include "encoders/packresult/PackError.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/document/Block.h"

namespace kalvora {

DrawnSymbol packMatrixSymbol(const Block& block, const encoders::BitMatrix& modules,
                             const encoders::pack::PackError& error, const PackRequest& request, const QString& value)
{
    DrawnSymbol s;
    s.symbology = request.symbology;
    const auto converted = encoders::gs1::convertGs1(value.toStdString(), request.fnc1, request.input);
    s.content = converted.error.failed() ? value : QString::fromStdString(converted.text);
    s.gs1 = encoders::gs1::isFirstPosition(request.fnc1);
    if (error.failed()) {
        s.error = QString::fromStdString(error.text);
        return s;
    }
    const QSize dots = packDotSize(block);
    // The module size is found on the block's printer dots by layoutMatrix. Each axis is then
    // converted back to block units by block size over dot count, so X and Y can differ.
    const double moduleDots = encoders::pack::layoutMatrix(modules, dots.width(), dots.height(), true).moduleSize;
    s.modules = modules;
    s.module = QSizeF(moduleDots * block.Width() / dots.width(), moduleDots * block.Height() / dots.height());
    s.area = QRectF(0, 0, modules.width() * s.module.width(), modules.height() * s.module.height());
    return s;
}

} // namespace kalvora
