/*
 * A block that draws linear symbols through the component pack. The constructor applies pack
 * styles with a hidden outline, adds snap points and seeds the sample text from BarkodYazi. Draw
 * paints the box, takes the content in AllSample mode and turns it into a zint request. When the
 * painter is capturing symbols, a symbol is always handed over, carrying an error text if the
 * symbology is unsupported. Otherwise an unsupported symbology or an encode error paints the error
 * box, and a successful encode is recorded at the block's dot size and played over it.
 * staticClassInfo lists the stored properties.
 */
#include "model/barcode/blocks/Barkod1D.h"

#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/LinearBlockSettings.h"
#include "model/barcode/blocks/PackBlockMessages.h"
#include "model/barcode/blocks/PackBlockPaint.h"
#include "model/barcode/blocks/PackSymbolPicture.h"
#include "model/barcode/blocks/PackSymbology.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/barcode/capture/ZintSymbol.h"
#include "model/document/PaperOptions.h"
#include "model/document/PropertyBuilders.h"
#include "model/document/TextBlock.h"

#include <cmath>

namespace kalvora {

Barkod1D::Barkod1D()
{
    usePackStyles(*this, true);
    addCommonSnapPoints();
    // The sample starts as the default barcode value, so a new block shows a symbol, since
    // AllSample design content uses this text.
    EkranVeriText = BarkodYazi;
}

namespace {

PackSymbolStyle symbolStyle(const Barkod1D& block)
{
    PackSymbolStyle style;
    // Alpha is forced to 255 because the constructor sets the stroke's opacity to 0; the bars
    // would otherwise be invisible.
    style.lines = toQColor(withAlpha(block.Stroke.Color, 255));
    style.transparent = block.Saydam;
    style.wholeDots = block.GuvenliCizim;
    style.bearerBars = block.KorumaCizgisi;
    style.showText = block.YaziGoster;
    if (const TextBlock* caption = block.caption()) {
        style.textColor = toQColor(withAlpha(caption->Fill.Color, 255));
        style.fontFamily = caption->FontFamily;
        style.fontStyle = linearFontStyle(*caption);
        // A block without paper falls back to millimetres and 300 dpi.
        const UnitType unit = block.paper() ? block.paper()->unit : UnitType::Millimeter;
        const double dpiY = block.paper() ? block.paper()->DpiY() : 300;
        // The font size is converted to points, truncated to whole points and scaled to dots. For
        // example, 10.8 pt becomes 10, and at 300 dpi 10 × 300 / 72 ≈ 41.7 dots. With FontOtomatik
        // on, textDots keeps its default.
        if (!block.FontOtomatik)
            style.textDots = std::trunc(ConvertLength(unit, UnitType::Pt, caption->FontSize)) * dpiY / 72;
    }
    return style;
}

} // namespace

void Barkod1D::Draw(QPainter& painter)
{
    paintPackBox(painter, *this);
    const QString value = barcodeContent(*this, DesignContent::AllSample);
    const ZintRequest request = zintRequestFor(packSymbologyFor(Tip, value), value, OtocheckDigit);
    if (symbolCaptureOf(painter)) {
        ZintModules modules;
        // A symbology of 0 means the pack has no match for Tip.
        if (request.symbology == 0)
            modules.error = packUnsupportedMessage().toStdString();
        else
            modules = encodeWithZint(request);
        // Capture returns here without painting, so a captured symbol never carries the error box.
        captureSymbol(painter, *this, zintSymbol(*this, request, modules, GuvenliCizim));
        return;
    }
    if (request.symbology == 0) {
        paintPackError(painter, *this, packUnsupportedMessage());
        return;
    }
    const ZintModules modules = encodeWithZint(request);
    if (!modules.error.empty()) {
        // The encoder's own reason is wrapped into the message shown in the error box.
        paintPackError(painter, *this, packEncodeMessage(QString::fromStdString(modules.error)));
        return;
    }
    // The picture is recorded at the block's size in printer dots, then played back over the
    // block's rectangle.
    const QSize dots = packDotSize(*this);
    playPackPicture(painter, recordPackSymbol(modules, symbolStyle(*this), dots), *this, dots);
}

const ClassInfo& Barkod1D::staticClassInfo()
{
    using T = Barkod1D;
    // MaxFont is written only when it differs from 0; constructBlock lets the loader create a
    // Barkod1D from its class name.
    static const ClassInfo info(
        "Barkod1D", &Block::staticClassInfo(),
        {
            prop::enumeration<T>("Tip", barcodeSymbologyInfo(), field<T, int>(&T::Tip)),
            prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
            prop::boolean<T>("GuvenliCizim", field<T, bool>(&T::GuvenliCizim)),
            prop::boolean<T>("YaziGoster", field<T, bool>(&T::YaziGoster)),
            prop::boolean<T>("KorumaCizgisi", field<T, bool>(&T::KorumaCizgisi)),
            prop::integer<T>("Aci", field<T, std::int64_t>(&T::Aci)),
            prop::boolean<T>("Saydam", field<T, bool>(&T::Saydam)),
            prop::boolean<T>("OtocheckDigit", field<T, bool>(&T::OtocheckDigit)),
            prop::boolean<T>("FontOtomatik", field<T, bool>(&T::FontOtomatik)),
            prop::integer<T>("MaxFont", field<T, std::int64_t>(&T::MaxFont), WriteWhen::UnlessDefault, 0),
        },
        constructBlock<Barkod1D>);
    return info;
}

const ClassInfo& Barkod1D::classInfo() const
{
    // Per-instance and per-class lookups both return the same static table.
    return staticClassInfo();
}

} // namespace kalvora
