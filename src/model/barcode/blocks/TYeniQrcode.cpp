#include "model/barcode/blocks/TYeniQrcode.h"

#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/capture/ModuleGrid.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/barcode/draw2d/ModulePainter.h"
#include "encoders/qr/TBarkodQrcode.h"
#include "model/document/PaperOptions.h"
#include "model/document/PropertyBuilders.h"

namespace kalvora {

TYeniQrcode::TYeniQrcode()
{
    useEncoderStyles(*this);
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

void TYeniQrcode::Draw(QPainter& painter)
{
    const QBrush brush = Fill.MakeBrush(QRectF(0, 0, Width(), Height()));
    const QString value = barcodeContent(*this, DesignContent::Sample);
    encoders::TBarkodQrcode qr;
    qr.setKarakterSet(static_cast<encoders::TKarakterSet>(KarakterSet));
    qr.SetMask(static_cast<std::uint8_t>(Mask));
    qr.SetVersion(static_cast<std::uint8_t>(Version));
    qr.SetLevel(static_cast<std::uint8_t>(Level));
    if (paper())
        qr.XDpi = paper()->DpiX();
    qr.setData(value.toStdU16String());
    if (symbolCaptureOf(painter)) {
        ModuleGrid grid;
        qr.DrawSymbol(grid, Width(), Height());
        captureSymbol(painter, *this, grid.symbol(QStringLiteral("QRCode"), value));
        return;
    }
    drawQrSymbol(painter, qr, brush, Width(), Height());
}

const ClassInfo& TYeniQrcode::staticClassInfo()
{
    using T = TYeniQrcode;
    static const ClassInfo info(
        "TYeniQrcode", &Block::staticClassInfo(),
        {
            prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
            prop::enumeration<T>("KarakterSet", karakterSetInfo(), field<T, int>(&T::KarakterSet),
                                 WriteWhen::UnlessDefault, int(TKarakterSet::cUTF8)),
            prop::integer<T>("Mask", field<T, std::int64_t>(&T::Mask)),
            prop::integer<T>("Version", field<T, std::int64_t>(&T::Version)),
            prop::integer<T>("Level", field<T, std::int64_t>(&T::Level)),
        },
        constructBlock<TYeniQrcode>);
    return info;
}

const ClassInfo& TYeniQrcode::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
