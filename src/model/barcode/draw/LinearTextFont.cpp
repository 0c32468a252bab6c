/*
 * Wraps a QFont laid out at 200 pixels and scales its metrics and glyphs by em size over 200, so
 * text can be measured in any drawing unit. PlaceCentred computes line corners. AddAt and
 * AddCentred turn those corners into outlines, and Fill draws them as real text. Both use the same
 * scale and ascent offset, so they land alike.
 */
#include "model/barcode/draw/LinearTextFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <QRegularExpression>
#include <QTransform>

namespace kalvora::draw {

namespace {
constexpr int ReferencePixels = 200;
}

LinearTextFont::LinearTextFont(const std::string& family, std::int32_t style, double emSize)
    : font_(QString::fromStdString(family)), em_(emSize > 0 && std::isfinite(emSize) ? emSize : 0)
{
    font_.setPixelSize(ReferencePixels);
    font_.setBold(style & 1);
    font_.setItalic(style & 2);
    font_.setUnderline(style & 4);
    font_.setStrikeOut(style & 8);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setKerning(false);
}

double LinearTextFont::Scale() const
{
    // With an em of 2.5 mm, Scale is 0.0125, so a 160-pixel advance becomes 2 mm.
    return em_ / ReferencePixels;
}

double LinearTextFont::Width(const QString& line) const
{
    return QFontMetricsF(font_).horizontalAdvance(line) * Scale();
}

double LinearTextFont::Ascent() const
{
    return QFontMetricsF(font_).ascent() * Scale();
}

double LinearTextFont::LineHeight() const
{
    const QFontMetricsF metrics(font_);
    return (metrics.ascent() + metrics.descent()) * Scale();
}

void LinearTextFont::AddAt(QPainterPath& path, const QString& line, double left, double top) const
{
    if (em_ <= 0 || line.isEmpty())
        return;
    QPainterPath glyphs;
    // The baseline sits at the ascent, so the path's origin is the line box's top-left corner,
    // matching PlacedLine.
    glyphs.addText(0, QFontMetricsF(font_).ascent(), font_, line);
    QTransform place;
    place.translate(left, top);
    place.scale(Scale(), Scale());
    path.addPath(place.map(glyphs));
}

void LinearTextFont::PlaceCentred(std::vector<PlacedLine>& placed, const QString& text, const QRectF& box) const
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    const double lineHeight = LineHeight();
    // Three lines of height 4 in a box centred at y = 10 start at tops 4, 8 and 12.
    double top = box.center().y() - lineHeight * static_cast<double>(lines.size()) / 2;
    for (const QString& line : lines) {
        placed.push_back({line, QPointF(box.center().x() - Width(line) / 2, top)});
        top += lineHeight;
    }
}

void LinearTextFont::AddCentred(QPainterPath& path, const QString& text, const QRectF& box) const
{
    std::vector<PlacedLine> lines;
    PlaceCentred(lines, text, box);
    for (const PlacedLine& line : lines)
        AddAt(path, line.text, line.topLeft.x(), line.topLeft.y());
}

void LinearTextFont::Fill(QPainter& painter, const std::vector<PlacedLine>& lines, const QBrush& brush) const
{
    if (em_ <= 0 || lines.empty())
        return;
    const double ascent = QFontMetricsF(font_).ascent();
    painter.save();
    painter.setFont(font_);
    // drawText colours glyphs with the pen, so the brush is carried on a zero-width pen.
    painter.setPen(QPen(brush, 0));
    for (const PlacedLine& line : lines) {
        if (line.text.isEmpty())
            continue;
        painter.save();
        painter.translate(line.topLeft);
        painter.scale(Scale(), Scale());
        painter.drawText(QPointF(0, ascent), line.text);
        painter.restore();
    }
    painter.restore();
}

} // namespace kalvora::draw
