/*
 * Draws a path's outline in a stroke style. strokePath hands plain continuous lines to a QPen and
 * otherwise fills the area from outlineArea, which flattens the path into polylines and builds
 * each one as closed or open. An open line is trimmed under its end figures and cut into dashes by
 * piecesOf. pieceArea builds each dash from the bands of bandsArea plus its dash caps, and the end
 * figures are then united onto the result.
 */
#include "model/document/OutlineDrawing.h"

#include "model/document/LineEndShapes.h"
#include "model/document/PolylineGeometry.h"
#include "model/document/StrokeParts.h"

#include <QPainterPathStroker>

#include <cmath>

namespace kalvora {

namespace {

// The most dashes splitIntoDashes may cut one polyline into.
constexpr int maxDashesPerLine = 20000;

// A zero-length step yields (1, 0), so an end figure still gets a direction.
QPointF unitVector(QPointF from, QPointF to)
{
    const QPointF v = to - from;
    const qreal l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

QPainterPath toPath(const QList<QPointF>& points, bool closed)
{
    QPainterPath path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

// The bands of the line through `points`, each stroked along its own parallel.
QPainterPath bandsArea(const QList<QPointF>& points, bool closed, qreal width,
                       const QList<std::pair<qreal, qreal>>& bands)
{
    QPainterPath area;
    if (points.size() < 2)
        return area;
    for (const auto& [from, to] : bands) {
        // Bands are fractions of the width across the line, from 0 to 1, and each is stroked along
        // a parallel shifted from the centre to its midpoint: band (0, 0.25) at width 8 gives
        // offset (0.125 - 0.5) * 8 = -3 and a stroke 2 wide.
        const qreal offset = ((from + to) / 2 - 0.5) * width;
        QPainterPathStroker stroker;
        stroker.setWidth((to - from) * width);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(bands.size() == 1 ? Qt::RoundJoin : Qt::MiterJoin);
        const auto line = offset == 0 ? points : offsetPolyline(points, closed, offset);
        const QPainterPath band = stroker.createStroke(toPath(line, closed));
        area = area.isEmpty() ? band.simplified() : area.united(band);
    }
    return area;
}

QPainterPath unite(const QPainterPath& area, const QPainterPath& shape)
{
    if (shape.isEmpty())
        return area;
    return area.isEmpty() ? shape.simplified() : area.united(shape);
}

// One dash (or the whole of an undashed line) with its dash caps, which lie inside the
// dash; the ends of the line itself get their caps elsewhere.
QPainterPath pieceArea(const Dash& dash, bool closed, const StrokeStyle& style, LineEnd dashCap)
{
    const qreal w = style.Width;
    // The line's own ends stay flat here, since openLineArea adds the end figures itself.
    const LineEnd startCap = dash.atStart ? LineEnd::Flat : dashCap;
    const LineEnd endCap = dash.atEnd ? LineEnd::Flat : dashCap;
    auto inset = [&](LineEnd kind) { return kind == LineEnd::Flat ? 0 : w / 2; };
    const QList<QPointF>& p = dash.points;
    // A capped end is pulled back half a width and its cap is set on the new end, pointed by the
    // untrimmed points; a closed piece is neither trimmed nor capped.
    const QList<QPointF> body = closed ? p : trimPolyline(p, inset(startCap), inset(endCap));
    QPainterPath area = bandsArea(body, closed, w, compoundBandsOf(style.Pattern));
    if (closed)
        return area;
    area = unite(area, lineEndShape(startCap, body.first(), unitVector(p[1], p[0]), w));
    return unite(area, lineEndShape(endCap, body.last(), unitVector(p[p.size() - 2], p.last()), w));
}

// The dash lengths in document units; none for a continuous line, and none where dashes
// finer than a device pixel would only grey the line.
QList<qreal> dashLengths(const StrokeStyle& style, qreal flatness)
{
    QList<qreal> lengths = dashLengthsOf(style.Pattern);
    for (qreal& length : lengths)
        length *= style.Width;
    // Pattern lengths are multiples of the width, so width 2 and pattern {3, 1} give 6 and 2. A
    // period under 4 * flatness draws the line continuous; that is one device pixel when
    // strokePath passes a quarter pixel.
    if (!lengths.isEmpty() && lengths[0] + lengths[1] < 4 * flatness)
        return {};
    return lengths;
}

QList<Dash> piecesOf(const Polyline& line, const StrokeStyle& style, qreal flatness)
{
    const QList<qreal> lengths = dashLengths(style, flatness);
    // An undashed line is one piece marked as both start and end, so pieceArea gives it no dash
    // caps.
    if (lengths.isEmpty())
        return {Dash{line.points, true, true}};
    return splitIntoDashes(line, lengths, maxDashesPerLine);
}

// Continuous single lines with the same plain cap at both ends: a QPen draws them alike,
// curves unflattened and faster.
bool plainPenSuffices(const StrokeStyle& style)
{
    const LineEnds ends = lineEndsOf(style.Cap);
    // Only Flat, Round and Square have Qt pen caps, and a QPen has one cap for both ends, no caps
    // inside dashes and a single band.
    const bool plainEnd = ends.start == LineEnd::Flat || ends.start == LineEnd::Round || ends.start == LineEnd::Square;
    return plainEnd && ends.start == ends.end && dashLengthsOf(style.Pattern).isEmpty()
           && compoundBandsOf(style.Pattern).size() == 1;
}

qreal unitsPerDevicePixel(const QPainter& painter)
{
    // The square root of the transform's area scale is its average linear scale; a degenerate
    // transform falls back to 1.
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? 1 / scale : 1;
}

// An open line: pulled back under arrow points, dashed, and capped at both ends.
QPainterPath openLineArea(const Polyline& line, const StrokeStyle& style, qreal flatness)
{
    const qreal w = style.Width;
    const LineEnds ends = lineEndsOf(style.Cap);
    const QList<QPointF>& p = line.points;
    // The line is pulled back by each end figure's inset, but the figures sit on the untrimmed end
    // points; if trimming leaves fewer than two points, only the end figures are drawn.
    const Polyline body{trimPolyline(p, lineEndInset(ends.start, w), lineEndInset(ends.end, w)), false};
    QPainterPath area;
    if (body.points.size() >= 2) {
        for (const Dash& dash : piecesOf(body, style, flatness))
            area.addPath(pieceArea(dash, false, style, ends.dash));
    }
    area = unite(area, lineEndShape(ends.start, p.first(), unitVector(p[1], p[0]), w));
    return unite(area, lineEndShape(ends.end, p.last(), unitVector(p[p.size() - 2], p.last()), w));
}

QPainterPath closedLineArea(const Polyline& line, const StrokeStyle& style, qreal flatness)
{
    // Undashed, the closed line is one closed piece without caps; dashed, its dashes become open
    // pieces with the style's dash caps.
    if (dashLengths(style, flatness).isEmpty())
        return pieceArea(Dash{line.points, false, false}, true, style, LineEnd::Flat);
    QPainterPath area;
    for (const Dash& dash : piecesOf(line, style, flatness))
        area.addPath(pieceArea(dash, false, style, lineEndsOf(style.Cap).dash));
    return area;
}

} // namespace

QPainterPath outlineArea(const QPainterPath& path, const StrokeStyle& style, qreal flatness)
{
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);
    if (style.Clear || !(style.Width > 0))
        return area;
    for (const Polyline& line : flattenPath(path, flatness))
        area.addPath(line.closed ? closedLineArea(line, style, flatness) : openLineArea(line, style, flatness));
    return area;
}

void strokePath(QPainter& painter, const QPainterPath& path, const StrokeStyle& style)
{
    const QColor color = toQColor(style.Color);
    if (style.Clear || color.alpha() == 0)
        return;
    if (!(style.Width > 0)) {
        // A QPen of width 0 is Qt's cosmetic pen.
        painter.strokePath(path, QPen(color, 0));
        return;
    }
    if (plainPenSuffices(style))
        painter.strokePath(path, style.MakePen());
    else
        painter.fillPath(outlineArea(path, style, unitsPerDevicePixel(painter) / 4), color);
}

void strokePolyline(QPainter& painter, const QPolygonF& points, const StrokeStyle& style)
{
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(points);
    strokePath(painter, path, style);
}

} // namespace kalvora
