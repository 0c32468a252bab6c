/*
 * Sets text letter by letter along a chain of cubic Béziers. The chain is flattened into a
 * polyline with cumulative arc lengths. Each letter's centre is found by arc length, and the
 * letter is drawn turned to the local direction and offset from the curve. drawCurvedText takes
 * the font, size and colour from the block's caption when there is one. screenPixelsPerUnit lets
 * callers size the curve in screen pixels.
 */
#include "model/text/TextOnPath.h"

#include "model/document/Block.h"
#include "model/document/BlockValue.h"
#include "model/document/PaperOptions.h"
#include "model/document/TextBlock.h"
#include "model/shapes/CurvePaths.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace kalvora {

namespace {

struct Flattened {
    QPolygonF points;
    std::vector<double> length; // cumulative arc length at each point
};

Flattened flatten(const QPolygonF& bezier)
{
    Flattened f;
    // Only the first subpath is used; an empty chain gives no points, and placeLetters then places
    // nothing.
    const QPainterPath path = bezierChain(bezier, false);
    const auto polygons = path.toSubpathPolygons();
    if (polygons.isEmpty())
        return f;
    f.points = polygons.first();
    double total = 0;
    for (int i = 0; i < f.points.size(); ++i) {
        if (i > 0)
            total += QLineF(f.points[i - 1], f.points[i]).length();
        f.length.push_back(total);
    }
    return f;
}

// The point at arc length s (rounded to whole pixels) and the direction there.
std::pair<QPointF, double> pointAt(const Flattened& f, double s)
{
    // Linear search for the first segment whose end length reaches s. An s past the end stays on
    // the last segment with t above 1, which extrapolates beyond it. At least two points are
    // required.
    int i = 1;
    while (i + 1 < f.points.size() && f.length[std::size_t(i)] < s)
        ++i;
    const QPointF a = f.points[i - 1], b = f.points[i];
    const double segment = f.length[std::size_t(i)] - f.length[std::size_t(i - 1)];
    const double t = segment > 0 ? (s - f.length[std::size_t(i - 1)]) / segment : 0;
    const QPointF p = a + t * (b - a);
    // y is negated because screen y grows downwards: a rightward segment gives 0 and an upward one
    // 90, folded into [0, 360).
    double angle = qRadiansToDegrees(std::atan2(-(b.y() - a.y()), b.x() - a.x()));
    if (angle < 0)
        angle += 360;
    return {QPointF(std::round(p.x()), std::round(p.y())), angle};
}

double distanceFromCurve(const CurvedText& settings, const CurvedFont& font)
{
    if (!settings.VaralikOto)
        return settings.Varalik;
    // Automatic distance uses the pixel height of a tight "A". For h 15 it gives -3, or -15 with
    // Ters.
    const double h = QFontMetricsF(font.font).tightBoundingRect(QStringLiteral("A")).height() * font.scale;
    return settings.Ters ? -h : -h / 5;
}

} // namespace

double letterSpacing(const CurvedText& settings, double curveLength, double lettersWidth, int count)
{
    if (!settings.HarfAralikOto)
        return settings.HarfAralik;
    // Example: curve 300, letters 200, 5 letters gives (300 - 200) / 4 = 25, so the last letter
    // ends at the curve's end. One letter gives 0, and the spacing is negative when the letters
    // are wider than the curve.
    return count > 1 ? (curveLength - lettersWidth) / (count - 1) : 0.0;
}

std::vector<PlacedLetter> placeLetters(const CurvedText& settings, const QPolygonF& points, const QString& value,
                                       const CurvedFont& font)
{
    std::vector<PlacedLetter> placed;
    const Flattened f = flatten(points);
    if (value.isEmpty() || f.points.size() < 2)
        return placed;
    const QFontMetricsF metrics(font.font);
    double sum = 0;
    for (QChar c : value)
        sum += metrics.horizontalAdvance(c) * font.scale;
    // The total advance of the letters, needed before any letter is placed so that automatic
    // spacing can spread them.
    const double spacing = letterSpacing(settings, f.length.back(), sum, int(value.size()));
    double position = 0;
    for (QChar c : value) {
        const double w = metrics.horizontalAdvance(c) * font.scale;
        // Each letter is anchored at its middle, half its width past the running position.
        const auto [centre, angle] = pointAt(f, position + w / 2);
        placed.push_back({c, centre, angle, w});
        position += w + spacing;
    }
    return placed;
}

void TextOnPath(QPainter& painter, const CurvedText& settings, const QPolygonF& points, const QString& value,
                const CurvedFont& font)
{
    const double distance = distanceFromCurve(settings, font);
    const double ascent = QFontMetricsF(font.font).ascent() * font.scale;
    painter.save();
    painter.setFont(font.font);
    for (const PlacedLetter& letter : placeLetters(settings, points, value, font)) {
        painter.save();
        painter.translate(letter.centre);
        // Qt rotates clockwise on screen, so the counter-clockwise angle is negated.
        painter.rotate(-letter.angle);
        // Shifts half a width back and down by distance plus ascent, putting the letter's baseline
        // there in the rotated frame.
        painter.translate(-letter.width / 2, distance + ascent);
        // Glyphs are shaped at the reference size and scaled down to pixels.
        painter.scale(font.scale, font.scale);
        painter.drawText(QPointF(0, 0), QString(letter.letter));
        painter.restore();
    }
    painter.restore();
}

double screenPixelsPerUnit(const Block& block)
{
    // Without a paper, the document unit is taken as millimetres.
    const UnitType unit = block.paper() ? block.paper()->unit : UnitType::Millimeter;
    return ConvertLength(unit, UnitType::Pixel, 1.0);
}

CurvedFont curvedFontOf(const Block& block)
{
    const TextBlock* caption = block.caption();
    CurvedFont f;
    // Without a caption, Arial at 10 points is used.
    f.font = caption ? caption->font() : referenceFont(QStringLiteral("Arial"), false, false, false, false);
    const double points = std::round(caption ? caption->FontSize : 10.0);
    // Points become pixels at 96 dpi, then reference units: 12 pt gives 16 px and a scale of 0.08.
    f.scale = points * 96.0 / 72.0 / referencePixels;
    return f;
}

void drawCurvedText(QPainter& painter, const Block& block, const CurvedText& settings, const QPolygonF& pixels)
{
    const TextBlock* caption = block.caption();
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Black is used when there is no caption.
    painter.setPen(QColor::fromRgba(caption ? caption->Fill.Color : 0xFF000000));
    TextOnPath(painter, settings, pixels, BlockValue(block, block.paper(), FieldText::Display), curvedFontOf(block));
    painter.restore();
}

} // namespace kalvora
