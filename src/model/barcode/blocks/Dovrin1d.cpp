/*
 * Builds, draws and registers the Dovrin1d linear block, which is drawn by the TZelvok1D
 * component. The constructor sets an unfilled, invisible frame whose Stroke colour doubles as the
 * bar colour. Draw first paints that frame, then configures the component from the block's fixed
 * content and height. It then either captures the symbol or measures and paints it in the
 * document's unit per inch.
 */
#include "model/barcode/blocks/Dovrin1d.h"

#include "model/barcode/blocks/BarcodeContent.h"
#include "model/barcode/capture/LinearSymbol.h"
#include "model/barcode/capture/SymbolCapture.h"
#include "model/barcode/draw/Zelvok1DPainter.h"
#include "model/document/PaperOptions.h"
#include "model/document/ShapePainting.h"
#include "model/document/PropertyBuilders.h"

namespace kalvora {

Dovrin1d::Dovrin1d()
{
    // No fill and a cleared, zero-alpha, zero-width stroke, so by default the frame paints nothing
    // visible around the bars.
    Fill.Style = FillStyleType::FillNone;
    Stroke.Clear = true;
    Stroke.Alpha = 0;
    Stroke.Cap = LineCapType::CapSquare;
    Stroke.Pattern = LinePatternType::LinePaternSolid;
    Stroke.Width = 0;
    // Stroke.Color is not used for the frame outline here; Draw passes it on as the bar colour.
    Stroke.Color = 0xFF000000;
    addCommonSnapPoints();
    EkranVeriText = BarkodYazi;
}

void Dovrin1d::Draw(QPainter& painter)
{
    const QRectF box(0, 0, Width(), Height());
    QPainterPath frame;
    frame.addRect(box);
    // The frame is painted before the bars, so any fill the user sets lies beneath them.
    fillAndStroke(painter, frame, Fill, Stroke, box);

    encoders::TZelvok1D component;
    component.SetBarcodeKind(2);
    // Unlike the other blocks, this one reads its content with DesignContent::Fixed rather than
    // FieldName.
    component.Data = barcodeContent(*this, DesignContent::Fixed).toStdString();
    component.NarrowBarWidth = 0.5;
    // A wide-to-narrow ratio of 1 makes wide and narrow elements the same width.
    component.Wide2NarrowRatio = 1;
    // The bars take the full block height.
    component.BarHeight = static_cast<float>(Height());
    component.BarColor = Stroke.Color;
    if (symbolCaptureOf(painter)) {
        // The capture path records the configured component and returns before any painting or
        // measuring.
        captureSymbol(painter, *this, zelvokSymbol(component));
        return;
    }
    // The unit scale follows the document's unit and falls back to millimetres when the block has
    // no paper.
    const double perInch = unitsPerInch(paper() ? paper()->unit : UnitType::Millimeter);
    // save and restore keep the antialiasing change from leaking into the painting of later
    // blocks.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The component is measured first, so it is painted from the origin at its own natural size
    // rather than stretched to the block.
    const draw::ZelvokSize size = draw::MeasureBarcode(painter, component, perInch);
    draw::PaintBarcode(painter, component, 0, 0, size.width, size.height, perInch);
    painter.restore();
}

const ClassInfo& Dovrin1d::staticClassInfo()
{
    using T = Dovrin1d;
    // Only BarkodYazi and AutoSize are published; the bar settings fixed in Draw are never stored.
    static const ClassInfo info("Dovrin1d", &Block::staticClassInfo(),
                                {
                                    prop::string<T>("BarkodYazi", field<T, QString>(&T::BarkodYazi)),
                                    prop::boolean<T>("AutoSize", field<T, bool>(&T::AutoSize)),
                                },
                                constructBlock<Dovrin1d>);
    return info;
}

const ClassInfo& Dovrin1d::classInfo() const
{
    return staticClassInfo();
}

} // namespace kalvora
