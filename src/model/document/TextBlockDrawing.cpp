// How a text block lays out, outlines and draws its text.

#include "model/document/TextBlock.h"

#include "model/document/BlockValue.h"
#include "model/document/PaperOptions.h"
#include "model/document/ShapePainting.h"

#include <QPainter>

namespace kalvora {

namespace {

constexpr double far = 10000;

LineAlign lineAlign(TextAlignType a)
{
    switch (a) {
    case TextAlignType::TextAlignNear: return LineAlign::Near;
    case TextAlignType::TextAlignFar: return LineAlign::Far;
    case TextAlignType::TextAlignCenter: break;
    }
    return LineAlign::Centre;
}

// The layout span along one axis: the box side with wrapping, a wide span otherwise.
std::pair<double, double> span(TextAlignType a, double size, bool wrap)
{
    if (wrap)
        return {0, size};
    switch (a) {
    case TextAlignType::TextAlignNear: return {0, 2 * far};
    case TextAlignType::TextAlignFar: return {-2 * far, size};
    case TextAlignType::TextAlignCenter: break;
    }
    return {size / 2 - far, size / 2 + far};
}

} // namespace

// Text that keeps inside the box, a quarter em to spare at either end of a line for glyphs that
// reach past their advance, needs no clip. A clip is not free: a PDF page repeats the clip paths
// at every later change of state.
bool TextBlock::withinBox(const LaidText& laid) const
{
    const double spare = emSize() / 4;
    return box().contains(laid.bounds().marginsAdded(QMarginsF(spare, 0, spare, 0)));
}

QFont TextBlock::font() const
{
    const bool both = hasFontStyle(TextFontStyleBoldItalic);
    return referenceFont(FontFamily, both || hasFontStyle(TextFontStyleBold), both || hasFontStyle(TextFontStyleItalic),
                         hasFontStyle(TextFontStyleUnderline), hasFontStyle(TextFontStyleStrikeout));
}

double TextBlock::emSize() const
{
    return paper() ? ConvertLength(UnitType::Pt, paper()->unit, FontSize) : 1.0;
}

QString TextBlock::shownValue() const
{
    return BlockValue(*this, paper());
}

LaidText TextBlock::laidText() const
{
    const auto [left, right] = span(TextAlign, Width(), WordWrap);
    const auto [top, bottom] = span(VerticalTextAlign, Height(), false);
    TextLayoutRequest request;
    request.text = shownValue();
    request.font = font();
    request.emSize = emSize();
    request.rect = QRectF(QPointF(left, top), QPointF(right, bottom));
    request.horizontal = lineAlign(TextAlign);
    request.vertical = lineAlign(VerticalTextAlign);
    request.wrap = WordWrap;
    return layoutText(request);
}

QPainterPath TextBlock::glyphPath() const
{
    if (Text.isEmpty())
        return {};
    QPainterPath path = laidText().path();
    path.setFillRule(Qt::WindingFill);
    return path;
}

QRectF TextBlock::TextPathBounds() const
{
    if (Text.isEmpty())
        return {};
    return glyphPath().boundingRect();
}

QRectF TextBlock::GetPaintBounds() const
{
    const QRectF own = TextPathBounds();
    const QRectF world = ownToWorld().mapRect(own);
    return Block::GetPaintBounds().united(world);
}

void TextBlock::Draw(QPainter& painter)
{
    if (Text.isEmpty())
        return;
    painter.save();
    if (m_forcePath || !Stroke.Clear) {
        painter.setClipRect(box(), Qt::IntersectClip);
        BuildTextPath(); // outlining the glyphs costs more than the rest of a label: only for a path
        if (Fill.Style != FillStyleType::FillNone)
            painter.fillPath(textPath(), Fill.MakeBrush(box(), painter.deviceTransform()));
        strokeOnly(painter, textPath(), Stroke);
    } else if (Fill.Style != FillStyleType::FillNone) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QPen(Fill.MakeBrush(box(), painter.deviceTransform()), 0));
        const LaidText laid = laidText();
        if (!withinBox(laid))
            painter.setClipRect(box(), Qt::IntersectClip);
        laid.draw(painter);
    }
    painter.restore();
}

} // namespace kalvora
