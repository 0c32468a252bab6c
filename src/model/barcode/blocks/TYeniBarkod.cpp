/*
 * Implements the linear barcode block that the program's own encoders draw. Draw takes the sample
 * value and picks a linear symbology for it. It then creates an encoder and loads it with the
 * block's size, the paper's resolution and unit and the caption's font. It asks the encoder how
 * large the symbol must be, grows the block to that size and either hands the symbol to a symbol
 * capture or paints it with the block's and the caption's brushes and pens. staticClassInfo lists
 * the stored properties, and sampleValue supplies a demonstration value for each symbology.
 */
#include "model/barcode/blocks/TYeniBarkod.h"

#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/blocks/BarcodeStyles.h"
#include "model/barcode/blocks/LinearBlockSettings.h"
#include "model/barcode/capture/LinearSymbol.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/barcode/draw/LinearBarcodePainter.h"
#include "model/document/PaperOptions.h"
#include "model/document/PropertyBuilders.h"
#include "model/document/TextBlock.h"

#include <array>

namespace kalvora {

TYeniBarkod::TYeniBarkod()
{
    useEncoderStyles(*this);
    addCommonSnapPoints();
    // The on-screen text starts as the default entered text. It is copied once here and does not
    // follow later edits of BarkodYazi.
    EkranVeriText = BarkodYazi;
}

// The sample is chosen by the type's underlying number. There are 21 entries, so any type numbered
// 21 or higher gets an empty string.
QString TYeniBarkod::sampleValue(TBarkodtipi type)
{
    static constexpr std::array<const char*, 21> samples{
        "8690050220521", "40329574", "Barkod123",    "BARKOD123", "barkod123",    "40329574",
        "40329574",      "40329574", "40329574",     "40329574",  "A40156B",      "12345670",
        "123-45",        "12345670", "12",           "12345",     "042100005264", "042100005264",
        "8690050220521", "49123456", "4990050220526"};
    // The cast takes the enumerator's number as the table index, so the table has to follow
    // TBarkodtipi's order.
    const auto i = static_cast<std::size_t>(type);
    return i < samples.size() ? QString::fromLatin1(samples[i]) : QString();
}

namespace {

// Copies the value as UTF-8, the block's size and the text switch into the encoder. The paper's
// DPI, scale and drawing unit are copied only when the block has paper, and the caption's font
// only when it has a caption. Otherwise the encoder keeps the values it was created with.
void fillEncoder(encoders::TAnaBarkod& encoder, const TYeniBarkod& block, const QString& value)
{
    encoder.Kod = value.toStdString();
    encoder.Yukseklik = block.Height();
    encoder.Genislik = block.Width();
    encoder.YaziGoster = block.YaziGoster;
    if (const PaperOptions* paper = block.paper()) {
        encoder.XDpi = paper->DpiX();
        encoder.YDpi = paper->DpiY();
        encoder.Scale = paper->Scale;
        encoder.Birim = drawingUnitOf(paper->unit);
    }
    if (const TextBlock* caption = block.caption()) {
        encoder.FontAdi = caption->FontFamily.toStdString();
        encoder.FontSize = caption->FontSize;
        encoder.FonStil = linearFontStyle(*caption);
    }
}

} // namespace

// Uses the sample form of the content, so a design draws a representative value and not a field
// reference.
void TYeniBarkod::Draw(QPainter& painter)
{
    const QString value = barcodeContent(*this, DesignContent::Sample);
    const encoders::LinearSymbology symbology = linearSymbologyFor(Tipi, value);
    auto encoder = encoders::CreateLinearEncoder(symbology);
    fillEncoder(*encoder, *this, value);
    // Fit reports in the encoder's drawing unit, which is the document unit (centimetre
    // documents draw in millimetres like the rest of the model), so the sizes compare directly.
    std::array<float, 2> size{};
    // Fit writes into size the width and height that the symbol and its text need, given the width
    // offered.
    encoder->Fit(size, Width());
    // The block only grows. If the width is 30 and Fit reports 42, the width becomes 42; a report
    // of 20 leaves 30 unchanged.
    if (size[0] > Width())
        setWidth(size[0]);
    if (size[1] > Height())
        setHeight(size[1]);
    // The encoder was loaded before the block grew, so the final size has to be copied again
    // before it encodes or lays out the bars.
    encoder->Genislik = Width();
    encoder->Yukseklik = Height();
    // While a capture is recording, the block hands over the encoded symbol in place of pixels and
    // draws nothing.
    if (symbolCaptureOf(painter)) {
        captureSymbol(painter, *this, linearSymbol(*encoder, symbology, value));
        return;
    }

    const QRectF box(0, 0, Width(), Height());
    const QBrush barBrush = Fill.MakeBrush(box);
    const QPen barPen = Stroke.MakePen();
    const TextBlock* text = caption();
    // Without a caption, the text is painted with the bar brush and no outline pen.
    const QBrush textBrush = text ? text->Fill.MakeBrush(box) : barBrush;
    const QPen textPen = text ? text->Stroke.MakePen() : QPen(Qt::NoPen);
    draw::DrawLinearBarcode(painter, *encoder, {barBrush, barPen, textBrush, textPen});
}

// The stored property names and their fields. Tipi is stored by name through barkodtipiInfo, and
// constructBlock creates a new TYeniBarkod when a design is read.
const ClassInfo& TYeniBarkod::staticClassInfo()
{
    using T = TYeniBarkod;
    static const ClassInfo info("TYeniBarkod", &Block::staticClassInfo(),
                                {
                                    prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
                                    prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
                                    prop::real<T>("PixelGenislik", field<T, double>(&T::PixelGenislik)),
                                    prop::real<T>("XBoyut", field<T, double>(&T::XBoyut)),
                                    prop::enumeration<T>("Tipi", barkodtipiInfo(), field<T, int>(&T::Tipi)),
                                    prop::boolean<T>("YaziGoster", field<T, bool>(&T::YaziGoster)),
                                },
                                constructBlock<TYeniBarkod>);
    return info;
}

const ClassInfo& TYeniBarkod::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
