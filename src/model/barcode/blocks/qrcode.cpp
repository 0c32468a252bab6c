/*
 * Implements the QR Code and Micro QR block drawn through the component pack. The constructor
 * applies the pack styles and a square-capped, solid outline of width 0. Draw turns antialiasing
 * off, paints the pack box and takes the content in its field-name form. It then builds encoder
 * parameters with qrParams and encodes. It either hands the modules, the error and the symbology
 * name to a symbol capture, or paints the matrix (or the error box). staticClassInfo stores the
 * settings, writing Level, Mode and Mikro only when they differ from their defaults.
 */
#include "model/barcode/blocks/qrcode.h"

#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/barcode/capture/PackMatrixSymbol.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "encoders/pack/PackQrEncoder.h"
#include "model/document/PropertyBuilders.h"

#include <QPainter>

#include <algorithm>

namespace kalvora {

qrcode::qrcode()
{
    usePackStyles(*this, true);
    Stroke.Cap = LineCapType::CapSquare;
    Stroke.Pattern = LinePatternType::LinePaternSolid;
    Stroke.Width = 0;
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

namespace {

// Maps the block's settings onto the encoder. The level and mode are cast by their numbers, and
// the mask is passed on unchecked.
encoders::pack::QrParams qrParams(const qrcode& block)
{
    encoders::pack::QrParams params;
    params.eccLevel = static_cast<encoders::pack::QrEccLevel>(block.Level);
    params.mask = block.Mask;
    params.mode = static_cast<encoders::pack::QrMode>(block.Mode);
    params.microQr = block.Mikro;
    // Micro QR goes up to version 4; QR Code goes up to version 40.
    const int largest = block.Mikro ? 4 : 40;
    // A version from 0 to 40 is capped at the largest allowed. With Mikro set, version 10 becomes
    // 4. A version outside 0 to 40 leaves the parameter's own default.
    if (block.Version >= 0 && block.Version <= 40)
        params.version = std::min(block.Version, largest);
    return params;
}

} // namespace

void qrcode::Draw(QPainter& painter)
{
    // Without antialiasing, module edges are not blended into their neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPackBox(painter, *this);
    // The field-name form of the content is what gets encoded and shown here.
    const QString value = barcodeContent(*this, DesignContent::FieldName);
    const encoders::pack::QrParams params = qrParams(*this);
    const auto symbol = encoders::pack::encodePackQr(value.toStdString(), params);
    // The reader's name follows the micro setting. qrParams leaves the FNC1 fields at QrParams'
    // defaults.
    const PackRequest request{params.microQr ? QStringLiteral("MicroQRCode") : QStringLiteral("QRCode"),
                              params.fnc1Type, params.fnc1InputType};
    // During a capture, the block hands over the encoded modules, or the encoder's error, in place
    // of painting.
    if (symbolCaptureOf(painter)) {
        captureSymbol(painter, *this, packMatrixSymbol(*this, symbol.modules, symbol.error, request, value));
        return;
    }
    paintPackMatrix(painter, *this, symbol.modules, symbol.error);
}

const ClassInfo& qrcode::staticClassInfo()
{
    using T = qrcode;
    // Properties marked with this are written only when their value differs from the default
    // given.
    const auto unless = WriteWhen::UnlessDefault;
    static const ClassInfo info(
        "qrcode", &Block::staticClassInfo(),
        {
            prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
            prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
            prop::real<T>("ModuleSize", field<T, double>(&T::ModuleSize)),
            prop::enumeration<T>("Level", qrEccLevelInfo(), field<T, int>(&T::Level), unless,
                                 int(TpsQrEccLevel::QrEccLevelL)),
            prop::integer<T>("Mask", field<T, std::int64_t>(&T::Mask)),
            prop::enumeration<T>("Mode", qrModeInfo(), field<T, int>(&T::Mode), unless, int(TpsQrMode::QrAutomatic)),
            prop::integer<T>("Version", field<T, std::int64_t>(&T::Version)),
            prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
            prop::boolean<T>("Mikro", field<T, bool>(&T::Mikro), unless, false),
        },
        constructBlock<qrcode>);
    return info;
}

const ClassInfo& qrcode::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
