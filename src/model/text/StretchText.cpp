// Texts stretched to fill their box: StretchTextBlock and SembolYazi.

#include "model/document/TextBlock.h"

#include <QFontMetricsF>

namespace kalvora {

namespace {

constexpr double stretchEm = 0.1;

// The value at a small em size from the origin, scaled so that it fills the box with its
// leading offset repeated as a margin on the far side.
QPainterPath stretched(const TextBlock& block, const QString& value, Qt::FillRule rule)
{
    TextLayoutRequest request;
    request.text = value;
    request.font = block.font();
    request.emSize = stretchEm;
    request.horizontal = LineAlign::Near;
    request.vertical = LineAlign::Near;
    request.wrap = false;
    QPainterPath path = layoutText(request).path();
    path.setFillRule(rule);
    const QRectF b = path.boundingRect();
    if (b.width() * b.height() == 0)
        return path;
    double sx = block.Width() / (2 * b.x() + b.width());
    double sy = block.Height() / (2 * b.y() + b.height());
    if (block.Orantili)
        sx = sy = std::min(sx, sy);
    QPainterPath scaled = QTransform::fromScale(sx, sy).map(path);
    scaled.setFillRule(rule);
    return scaled;
}

} // namespace

StretchTextBlock::StretchTextBlock()
{
    m_forcePath = true;
}

QPainterPath StretchTextBlock::glyphPath() const
{
    if (Text.isEmpty())
        return {};
    return stretched(*this, shownValue(), Qt::WindingFill);
}

SembolYazi::SembolYazi()
{
    m_forcePath = true;
}

QString SembolYazi::shownValue() const
{
    return EkranVeriText;
}

QPainterPath SembolYazi::glyphPath() const
{
    if (Text.isEmpty())
        return {};
    return stretched(*this, shownValue(), Qt::OddEvenFill);
}

} // namespace kalvora
