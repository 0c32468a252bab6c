/*
 * Paints a linear barcode from a TAnaBarkod encoder. DrawLinearBarcode encodes the value and draws
 * the error box on failure. Otherwise it snaps the module, asks the encoder for a layout, and
 * draws bars, the optional bearer frame and the human-readable text from it. The helpers here only
 * turn the layout's rectangles and text boxes into Qt drawing with the caller's brushes and pens.
 */
#include "model/barcode/draw/LinearBarcodePainter.h"

#include "model/barcode/draw/LinearErrorBox.h"
#include "model/barcode/draw/LinearText.h"

#include <QPainterPath>

namespace kalvora::draw {

namespace {

using encoders::BarMode;
using encoders::LinearLayout;
using encoders::LinearRect;
using encoders::LinearText;
using encoders::TextMode;

QRectF ToRect(const LinearRect& r)
{
    return {r.x, r.y, r.w, r.h};
}

void DrawBars(QPainter& painter, const LinearLayout& layout, const LinearPaintTools& tools)
{
    // Filled mode draws bars with no outline; the other mode builds one path that is both filled
    // with the bar brush and stroked with the bar pen.
    if (layout.barMode == BarMode::Filled) {
        // One call: a PDF then gets the bars as one list of rectangles filled once.
        QList<QRectF> rects;
        rects.reserve(qsizetype(layout.bars.size()));
        for (const LinearRect& bar : layout.bars)
            rects.append(ToRect(bar));
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(tools.BarkodBrush);
        painter.drawRects(rects);
        painter.restore();
        return;
    }
    QPainterPath bars;
    // Winding fill keeps overlapping bar rectangles solid where they overlap, instead of
    // cancelling out as odd-even filling would.
    bars.setFillRule(Qt::WindingFill);
    for (const LinearRect& bar : layout.bars)
        bars.addRect(ToRect(bar));
    painter.fillPath(bars, tools.BarkodBrush);
    painter.strokePath(bars, tools.BarkodPen);
}

// ITF-14's frame: the bar pen, two modules wide, in the colour of the bar brush. We stroke a
// copy so the caller's pen stays as it was.
void DrawBearer(QPainter& painter, const LinearLayout& layout, const LinearPaintTools& tools)
{
    if (!layout.bearer)
        return;
    QPen pen = tools.BarkodPen;
    // A NoPen bar pen would leave the frame invisible, so the copy is made solid.
    if (pen.style() == Qt::NoPen)
        pen.setStyle(Qt::SolidLine);
    pen.setWidthF(layout.bearerPenWidth);
    pen.setColor(tools.BarkodBrush.color());
    pen.setJoinStyle(Qt::MiterJoin);
    QPainterPath frame;
    frame.addRect(ToRect(*layout.bearer));
    painter.strokePath(frame, pen);
}

void DrawTexts(QPainter& painter, const encoders::TAnaBarkod& encoder, const LinearLayout& layout,
               const LinearPaintTools& tools)
{
    if (layout.texts.empty())
        return;
    const LinearTextFont font(encoder.FontAdi, encoder.FonStil, layout.textHeight);
    std::vector<PlacedLine> direct;
    std::vector<PlacedLine> outlined;
    // Lines go to the list the text mode names. DrawTextLine still sends a line too wide for its
    // box into outlined, split into cells, whatever the mode is.
    std::vector<PlacedLine>& preferred = layout.textMode == TextMode::Direct ? direct : outlined;
    for (const LinearText& text : layout.texts) {
        const QString value = QString::fromStdString(text.text);
        if (text.kind == LinearText::Kind::Cells)
            DrawTextCells(preferred, font, value, ToRect(text.box));
        else
            DrawTextLine(preferred, outlined, font, value, ToRect(text.box));
    }
    // Text is smoothed even though SetLinearQualities turned smoothing off for the bars drawn
    // before it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    font.Fill(painter, direct, tools.YaziBrush);
    if (outlined.empty())
        return;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const PlacedLine& line : outlined)
        font.AddAt(path, line.text, line.topLeft.x(), line.topLeft.y());
    painter.fillPath(path, tools.YaziBrush);
    painter.strokePath(path, tools.YaziPen);
}

} // namespace

void DrawLinearBarcode(QPainter& painter, encoders::TAnaBarkod& encoder, const LinearPaintTools& tools, bool render)
{
    painter.save();
    std::string pattern;
    // On failure nothing is snapped or laid out; the error box uses Genislik, Yukseklik and Hata
    // as they stand.
    if (!encoder.Encode(pattern)) {
        DrawError(painter, encoder, tools);
    } else {
        // Snapping happens even when render is false, so an encode-only call still leaves the
        // snapped module on the encoder.
        encoder.SnapModule();
        if (render) {
            SetLinearQualities(painter);
            const LinearLayout layout = encoder.Layout(pattern);
            DrawBars(painter, layout, tools);
            DrawBearer(painter, layout, tools);
            DrawTexts(painter, encoder, layout, tools);
        }
    }
    painter.restore();
}

} // namespace kalvora::draw
