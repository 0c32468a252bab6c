/*
 * Implements the QR Code block drawn by the program's own encoder, and caches the last encoded
 * symbol. symbolFor builds a key from the character set, mask, version, level, DPI, block size and
 * value. If the key matches the previous one it returns the stored modules unchanged. Otherwise it
 * configures a TBarkodQrcode, records the modules it draws into m_symbol and saves the key. Draw
 * either replays those modules into a ModuleGrid for a symbol capture or paints them with the fill
 * brush. A capture followed by a paint of the same value encodes only once.
 */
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

const encoders::RecordedModules& TYeniQrcode::symbolFor(const QString& value)
{
    // A block without paper encodes with a DPI of 0, and that 0 is also part of the key.
    const double dpi = paper() ? paper()->DpiX() : 0;
    // Every input that changes the symbol is joined with "|". For example, mask 0, version 0,
    // level 2, DPI 300, a 50 x 50 block and the value "abc" give "<set>|0|0|2|300|50|50|abc". The
    // value comes last, so a "|" inside it cannot shift the other fields.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                            .arg(int(KarakterSet))
                            .arg(Mask)
                            .arg(Version)
                            .arg(Level)
                            .arg(dpi)
                            .arg(Width())
                            .arg(Height())
                            .arg(value);
    // The same settings give the same modules, so the cached recording is returned without
    // encoding again.
    if (key == m_symbolKey)
        return m_symbol;
    encoders::TBarkodQrcode qr;
    // The stored setting values are cast straight to the encoder's types, so their numbering must
    // match the encoder's.
    qr.setKarakterSet(static_cast<encoders::TKarakterSet>(KarakterSet));
    qr.SetMask(static_cast<std::uint8_t>(Mask));
    qr.SetVersion(static_cast<std::uint8_t>(Version));
    qr.SetLevel(static_cast<std::uint8_t>(Level));
    qr.XDpi = dpi;
    qr.setData(value.toStdU16String());
    // The old recording is emptied so the new symbol is recorded on its own.
    m_symbol = {};
    qr.DrawSymbol(m_symbol, Width(), Height());
    // The key is saved only after the recording is complete, so the cache always describes
    // m_symbol.
    m_symbolKey = key;
    return m_symbol;
}

void TYeniQrcode::Draw(QPainter& painter)
{
    const QString value = barcodeContent(*this, DesignContent::Sample);
    const encoders::RecordedModules& modules = symbolFor(value);
    if (symbolCaptureOf(painter)) {
        ModuleGrid grid;
        // Replaying the recorded modules into a grid turns the drawing into a module matrix that
        // the capture can check.
        modules.replay(grid);
        captureSymbol(painter, *this, grid.symbol(QStringLiteral("QRCode"), value));
        return;
    }
    // The symbol is painted with a brush made for the whole block, and no pen is used.
    drawRecordedModules(painter, modules, Fill.MakeBrush(QRectF(0, 0, Width(), Height())));
}

// Stored properties. KarakterSet is written by name and only when it differs from UTF-8.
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
