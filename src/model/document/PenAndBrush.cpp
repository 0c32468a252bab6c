// The Qt pen and brush of the outline and fill styles.

#include "model/document/FillStyle.h"
#include "model/document/HatchPatterns.h"
#include "model/document/StrokeParts.h"
#include "model/document/StrokeStyle.h"
#include "model/document/TextureBrush.h"

#include <QLinearGradient>
#include <QtMath>

#include <array>
#include <limits>

namespace kalvora {

namespace {

// A gradient along `angle` degrees (clockwise, y down) that starts at the corner of `box`
// reached first in that direction and ends where the farthest corner projects onto it:
// the direction stays true however the box is stretched.
QBrush linearGradientBrush(const QRectF& box, Argb from, Argb to, double angle)
{
    const double radians = qDegreesToRadians(angle);
    const QPointF direction(std::cos(radians), std::sin(radians));
    const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    QPointF start = corners[0];
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (const QPointF& corner : corners) {
        const double along = QPointF::dotProduct(corner, direction);
        if (along < low) {
            low = along;
            start = corner;
        }
        high = std::max(high, along);
    }
    if (!(high - low > 0))
        return QBrush(toQColor(from));
    QLinearGradient gradient(start, start + direction * (high - low));
    gradient.setColorAt(0, toQColor(from));
    gradient.setColorAt(1, toQColor(to));
    gradient.setSpread(QGradient::RepeatSpread);
    return QBrush(gradient);
}

Qt::PenCapStyle qtCap(LineEnd end)
{
    switch (end) {
    case LineEnd::Round: return Qt::RoundCap;
    case LineEnd::Square: return Qt::SquareCap;
    default: return Qt::FlatCap;
    }
}

// Qt puts round caps outside a dash; the dash lengths count them inside, as the outline
// drawing does.
QList<qreal> qtDashPattern(const QList<qreal>& lengths, bool roundCaps)
{
    if (!roundCaps)
        return lengths;
    QList<qreal> pattern = lengths;
    for (qsizetype i = 0; i + 1 < pattern.size(); i += 2) {
        pattern[i] = std::max(pattern[i] - 1, 1e-3);
        pattern[i + 1] += 1;
    }
    return pattern;
}

} // namespace

QBrush FillStyle::MakeBrush(const QRectF& box) const
{
    return MakeBrush(box, QTransform());
}

QBrush FillStyle::MakeBrush(const QRectF& box, const QTransform& deviceTransform) const
{
    switch (Style) {
    case FillStyleType::FillPattern: return hatchBrush(Pattern, PatternColor, Color, deviceTransform);
    case FillStyleType::FillLinearGradient:
        return linearGradientBrush(box.normalized(), Color, GradientColor, GradientAngle);
    case FillStyleType::FillTexture: return textureBrush(Texture.picture.image(), TextureWrap, box);
    case FillStyleType::FillNone: return QBrush(toQColor(0));
    default: // FillSolid, and FillPathGradient drawn as solid
        return QBrush(toQColor(Color));
    }
}

QPen StrokeStyle::MakePen() const
{
    if (Clear)
        return QPen(QBrush(toQColor(0)), 1);
    QPen pen(QBrush(toQColor(Color)), Width);
    pen.setJoinStyle(Qt::RoundJoin);
    const LineEnds ends = lineEndsOf(Cap);
    const QList<qreal> dashes = dashLengthsOf(Pattern);
    if (dashes.isEmpty()) {
        pen.setCapStyle(ends.start == ends.end ? qtCap(ends.start) : Qt::FlatCap);
        return pen;
    }
    pen.setCapStyle(qtCap(ends.dash));
    pen.setDashPattern(qtDashPattern(dashes, ends.dash == LineEnd::Round));
    return pen;
}

} // namespace kalvora
