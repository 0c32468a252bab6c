/*
 * Holds the drawing shared by linear symbols. SetLinearQualities sets the render hints. The error
 * box paints a white rectangle hatched in red with the message filled and outlined over it, and
 * DrawError passes the encoder's size, error text and font to it.
 */
#include "model/barcode/draw/LinearErrorBox.h"

#include "model/barcode/draw/LinearTextFont.h"

namespace kalvora::draw {

void SetLinearQualities(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

namespace {

// Hatch patterns are laid in device pixels, so the box is filled untransformed.
void FillHatched(QPainter& painter, const QRectF& box)
{
    // The corners are mapped to device space before the transform is reset, so a rotated block
    // still gives a rotated, correctly placed polygon.
    const QPolygonF device = painter.transform().map(QPolygonF(box));
    painter.save();
    painter.resetTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // White goes down first because the hatch brush paints only its lines, and the gaps would
    // otherwise show what lies beneath.
    painter.drawPolygon(device);
    painter.setBrush(QBrush(QColor(255, 0, 0, 255), Qt::DiagCrossPattern));
    painter.drawPolygon(device);
    painter.restore();
}

} // namespace

void DrawError(QPainter& painter, const encoders::TAnaBarkod& encoder, const LinearPaintTools& tools)
{
    DrawErrorBox(painter, QRectF(0, 0, encoder.Genislik, encoder.Yukseklik), QString::fromStdString(encoder.Hata),
                 encoder.FontAdi, encoder.FonStil, encoder.TextHeight(), tools);
}

void DrawErrorBox(QPainter& painter, const QRectF& box, const QString& text, const std::string& family,
                  std::int32_t style, double emSize, const LinearPaintTools& tools)
{
    SetLinearQualities(painter);
    FillHatched(painter, box);
    const LinearTextFont font(family, style, emSize);
    QPainterPath message;
    message.setFillRule(Qt::WindingFill);
    font.AddCentred(message, text, box);
    // Smoothing is switched on only for the message, after the hatch was drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(message, tools.YaziBrush);
    painter.strokePath(message, tools.YaziPen);
}

} // namespace kalvora::draw
