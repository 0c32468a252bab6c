/*
 * Shared painting steps for blocks whose symbols are laid out at printer resolution. packDotSize
 * turns the block's size into a dot count from the document's DPI. The pack encoders lay out their
 * modules on those dots, and playPackPicture stretches the recorded dots back over the block
 * rectangle. paintPackBox draws the block frame, and paintPackError draws the error box in the
 * caption's font. paintPackMatrix chains these steps for matrix symbols.
 */
#include "model/barcode/blocks/PackBlockPaint.h"

#include "model/barcode/blocks/LinearBlockSettings.h"
#include "model/barcode/blocks/PackBlockMessages.h"
#include "model/barcode/blocks/PackSymbolPicture.h"
#include "model/barcode/draw/LinearErrorBox.h"
#include "encoders/pack/MatrixDrawing.h"
#include "encoders/packresult/PackError.h"
#include "model/document/Color.h"
#include "model/document/Block.h"
#include "model/document/PaperOptions.h"
#include "model/document/ShapePainting.h"
#include "model/document/TextBlock.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvora {

namespace {

UnitType unitOf(const Block& block)
{
    // Blocks without paper are treated as measured in millimetres.
    return block.paper() ? block.paper()->unit : UnitType::Millimeter;
}

} // namespace

QSize packDotSize(const Block& block)
{
    const PaperOptions* paper = block.paper();
    // A missing paper or a non-positive DPI falls back to 300.
    const double dpiX = paper && paper->DpiX() > 0 ? paper->DpiX() : 300;
    const double dpiY = paper && paper->DpiY() > 0 ? paper->DpiY() : 300;
    // Lengths are converted to millimetres first, so the dot count is mm × dpi / 25.4; for example
    // 50 mm at 300 dpi gives lround(590.55) = 591 dots.
    const double w = ConvertLength(unitOf(block), UnitType::Millimeter, block.Width());
    const double h = ConvertLength(unitOf(block), UnitType::Millimeter, block.Height());
    // Clamping to at least one dot keeps later divisions by the dot count, as in playPackPicture,
    // away from zero.
    return {std::max(1, int(std::lround(w * dpiX / 25.4))), std::max(1, int(std::lround(h * dpiY / 25.4)))};
}

void paintPackBox(QPainter& painter, const Block& block)
{
    const QRectF box(0, 0, block.Width(), block.Height());
    QPainterPath path;
    path.addRect(box);
    fillAndStroke(painter, path, block.Fill, block.Stroke, box);
}

void playPackPicture(QPainter& painter, const QPicture& picture, const Block& block, QSize dots)
{
    painter.save();
    // Maps one recorded dot onto block units; for example a 50 mm wide block over 591 dots scales
    // by about 0.0846 per dot.
    painter.scale(block.Width() / dots.width(), block.Height() / dots.height());
    // Playing a recording scales it by the target's resolution over the recording's; the dots
    // are already mapped onto the block, so that factor is taken out again.
    if (const QPaintDevice* device = painter.device())
        painter.scale(double(picture.logicalDpiX()) / device->logicalDpiX(),
                      double(picture.logicalDpiY()) / device->logicalDpiY());
    // QPicture::play is not const, hence the cast; the recording itself is only replayed.
    const_cast<QPicture&>(picture).play(&painter);
    painter.restore();
}

void paintPackError(QPainter& painter, const Block& block, const QString& message)
{
    const TextBlock* caption = block.caption();
    // Without a caption, the error text uses Arial at 10 pt with no style bits.
    const std::string family = caption ? caption->FontFamily.toStdString() : "Arial";
    const std::int32_t style = caption ? linearFontStyle(*caption) : 0;
    // The caption font size is in points and is converted into the block's unit, because the error
    // box is drawn in block coordinates.
    const double em = ConvertLength(UnitType::Pt, unitOf(block), caption ? caption->FontSize : 10);
    const QBrush text{QColor(Qt::black)};
    const QPen outline(Qt::NoPen);
    // save and restore keep the error box's pen, brush and font changes away from the caller.
    painter.save();
    draw::DrawErrorBox(painter, QRectF(0, 0, block.Width(), block.Height()), message, family, style, em,
                       {text, outline, text, outline});
    painter.restore();
}

void paintPackMatrix(QPainter& painter, const Block& block, const encoders::BitMatrix& modules,
                     const encoders::pack::PackError& error)
{
    // On a failed encode the encoder's reason text goes into the error box and no layout is
    // attempted.
    if (error.failed()) {
        paintPackError(painter, block, packEncodeMessage(QString::fromStdString(error.text)));
        return;
    }
    const QSize dots = packDotSize(block);
    const auto layout = encoders::pack::layoutMatrix(modules, dots.width(), dots.height(), false);
    // Alpha is forced to 255, so dark modules are always opaque in the Stroke colour.
    const QColor lines = toQColor(withAlpha(block.Stroke.Color, 255));
    // Both dark and light rectangles are recorded; light ones are filled white first and dark ones
    // on top.
    playPackPicture(painter, recordPixelRects(layout.dark, layout.light, lines), block, dots);
}

} // namespace kalvora
