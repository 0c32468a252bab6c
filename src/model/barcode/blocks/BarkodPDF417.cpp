/*
 * Builds, draws and registers the PDF417 block, which goes through the component pack.
 * pdf417Params copies the block's Kind, Mode, column and row counts and error-correction level
 * into encoder parameters. Draw then encodes the content and lays the rows out on the block's
 * printer-dot grid. The result is either captured, painted as dot rectangles stretched over the
 * block, or replaced by the error box. An encoding error is carried into the layout result, so
 * later steps check a single error.
 */
#include "model/barcode/blocks/BarkodPDF417.h"

#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/blocks/PackBlockMessages.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/barcode/blocks/PackSymbolPicture.h"
#include "encoders/pdf417/Pdf417Drawing.h"
#include "encoders/pdf417/Pdf417Encoder.h"
#include "model/barcode/capture/Pdf417Symbol.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/document/PropertyBuilders.h"

#include <QPainter>

namespace kalvora {

BarkodPDF417::BarkodPDF417()
{
    // Pack styling with false as the second argument; the Gs1Datamatrix block passes true.
    usePackStyles(*this, false);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

namespace {

encoders::pdf417::Pdf417Params pdf417Params(const BarkodPDF417& block)
{
    // SutunSayisi and SatirSayisi go to the encoder unchanged as column and row counts.
    encoders::pdf417::Pdf417Params params;
    params.kind = static_cast<encoders::pdf417::Pdf417Kind>(block.Kind);
    params.mode = static_cast<encoders::pdf417::Pdf417Mode>(block.Mode);
    params.cols = block.SutunSayisi;
    params.rows = block.SatirSayisi;
    // Every other Hata value is shifted down by one in the same way, so the enumeration order must
    // match the encoder's level numbering.
    params.securityLevel = static_cast<int>(block.Hata) - 1; // psPDF417AutoEC is -1
    return params;
}

} // namespace

void BarkodPDF417::Draw(QPainter& painter)
{
    // Antialiasing is off so the whole-dot rectangles keep hard edges instead of blended borders.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The box is painted before encoding, so it appears under the symbol, under the error box and
    // on the capture path alike.
    paintPackBox(painter, *this);
    const QString value = barcodeContent(*this, DesignContent::FieldName);
    const auto symbol = encoders::pdf417::encodePdf417(value.toStdString(), pdf417Params(*this));
    const QSize dots = packDotSize(*this);
    encoders::pdf417::Pdf417DrawOptions options;
    options.security = GuvenliCizim;
    // When encoding failed, the layout is skipped and an empty drawing carrying the encoder's
    // error stands in for it. From here on, layout.error reports both kinds of failure.
    const auto layout = symbol.error.failed()
                            ? encoders::pdf417::Pdf417Drawing{{}, symbol.error}
                            : encoders::pdf417::layoutPdf417(symbol.rows, dots.width(), dots.height(), options);
    if (symbolCaptureOf(painter)) {
        // The capture description marks the micro form only for Kind pkMicro, and it gets the
        // error as well, so capture records failures too.
        const bool micro = Kind == TpsPDF417Kind::pkMicro;
        captureSymbol(painter, *this, pdf417Symbol(*this, symbol.rows, layout.error, GuvenliCizim, micro, value));
        return;
    }
    if (layout.error.failed()) {
        paintPackError(painter, *this, packEncodeMessage(QString::fromStdString(layout.error.text)));
        return;
    }
    // Bars use the Stroke colour with alpha forced to 255, so a translucent stroke still prints
    // solid bars.
    const QColor lines = toQColor(withAlpha(Stroke.Color, 255));
    // No light rectangles are passed, so only the dark bars are recorded and the background comes
    // from the box painted earlier.
    playPackPicture(painter, recordPixelRects(layout.bars, {}, lines), *this, dots);
}

const ClassInfo& BarkodPDF417::staticClassInfo()
{
    using T = BarkodPDF417;
    // Kind is written only when it differs from pkStandard, so documents with the standard form
    // omit it.
    static const ClassInfo info("BarkodPDF417", &Block::staticClassInfo(),
                                {
                                    prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
                                    prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
                                    prop::integer<T>("SutunSayisi", field<T, std::int64_t>(&T::SutunSayisi)),
                                    prop::integer<T>("SatirSayisi", field<T, std::int64_t>(&T::SatirSayisi)),
                                    prop::enumeration<T>("Mode", pdf417ModeInfo(), field<T, int>(&T::Mode)),
                                    prop::enumeration<T>("Hata", pdf417ErrorCorrectionInfo(), field<T, int>(&T::Hata)),
                                    prop::boolean<T>("Truncated", field<T, bool>(&T::Truncated)),
                                    prop::enumeration<T>("Kind", pdf417KindInfo(), field<T, int>(&T::Kind),
                                                         WriteWhen::UnlessDefault, int(TpsPDF417Kind::pkStandard)),
                                },
                                constructBlock<BarkodPDF417>);
    return info;
}

const ClassInfo& BarkodPDF417::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
