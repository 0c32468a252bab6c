/*
 * Turns a path and a stroke style into a filled area that draws the stroke. outlineArea flattens
 * the path into polylines, cuts each into dashes with piecesOf, and builds each dash with
 * pieceArea: a body made of parallel bands stroked by bandsArea, plus the figures at its ends, all
 * added to one odd-even path. strokePath fills that area with the stroke colour, using a flatness
 * of a quarter device pixel taken from the painter's transform. A clear or fully transparent
 * stroke draws nothing, and a width that is not positive is drawn with a cosmetic pen instead.
 */
#include "document/OutlineDrawing.h"

#include "document/LineEndShapes.h"
#include "document/PolylineGeometry.h"
#include "document/StrokeParts.h"

#include <QPainterPathStroker>

#include <cmath>

namespace kalvora {

namespace {

// Passed to splitIntoDashes as the dash limit for each polyline.
constexpr int maxDashesPerLine = 20000;

QPointF unitVector(QPointF from, QPointF to)
{
    const QPointF v = to - from;
    const qreal l = std::hypot(v.x(), v.y());
    // A zero-length segment gets the direction (1, 0), so caps still have a direction and nothing
    // is divided by zero.
    return l > 0 ? v / l : QPointF(1, 0);
}

QPainterPath toPath(const QList<QPointF>& points, bool closed)
{
    QPainterPath path;
    // Needs at least one point; bandsArea returns before this when there are fewer than two.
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
        // Offset of the band's centre from the line's centre. For example, band (0, 0.25) at width
        // 8 gives (0.125 - 0.5) * 8 = -3, so the band is stroked 2 units wide along the parallel
        // at -3.
        const qreal offset = ((from + to) / 2 - 0.5) * width;
        QPainterPathStroker stroker;
        stroker.setWidth((to - from) * width);
        stroker.setCapStyle(Qt::FlatCap);
        stroker.setJoinStyle(bands.size() == 1 ? Qt::RoundJoin : Qt::MiterJoin);
        // A band centred on the line uses the points unchanged, with no call to offsetPolyline.
        const auto line = offset == 0 ? points : offsetPolyline(points, closed, offset);
        const QPainterPath band = stroker.createStroke(toPath(line, closed));
        // The first band is simplified on its own, and later bands are merged with united.
        // Overlaps inside one piece therefore leave no holes when the outer odd-even fill is
        // applied.
        area = area.isEmpty() ? band.simplified() : area.united(band);
    }
    return area;
}

struct EndCaps {
    LineEnd start;
    LineEnd end;
};

// One dash (or the whole of an undashed line) with the figures at its two ends; dash caps
// lie inside the dash, the line's own caps beyond its ends.
QPainterPath pieceArea(const Dash& dash, bool closed, const StrokeStyle& style, const LineEnds& ends)
{
    const qreal w = style.Width;
    // The line's own start and end figures apply only at a real end of the line; an inner dash end
    // uses the dash figure.
    const EndCaps caps{dash.atStart ? ends.start : ends.dash, dash.atEnd ? ends.end : ends.dash};
    // A line end is trimmed by lineEndInset. A dash end that is not flat loses half a width, so
    // its cap stays within the dash length: at width 4 a round dash end is trimmed by 2 and the
    // cap adds the 2 back.
    auto inset = [&](LineEnd kind, bool lineEnd) {
        return lineEnd ? lineEndInset(kind, w) : (kind == LineEnd::Flat ? 0 : w / 2);
    };
    const QList<QPointF>& p = dash.points;
    // Outward directions at the two ends, from the second point to the first and from the
    // second-last point to the last; the dash must have at least two points.
    const QPointF outStart = unitVector(p[1], p[0]), outEnd = unitVector(p[p.size() - 2], p.last());
    // A whole closed line has no ends, so it is not trimmed and returns below without caps.
    const QList<QPointF> body = closed ? p
        : trimPolyline(p, inset(caps.start, dash.atStart), inset(caps.end, dash.atEnd));
    QPainterPath area = bandsArea(body, closed, w, compoundBandsOf(style.Pattern));
    if (closed)
        return area;
    // The line's own figures sit at the true endpoints, and dash caps sit at the trimmed body
    // ends.
    const QPointF startTip = dash.atStart ? p.first() : body.first();
    const QPointF endTip = dash.atEnd ? p.last() : body.last();
    for (const QPainterPath& cap : {lineEndShape(caps.start, startTip, outStart, w),
                                    lineEndShape(caps.end, endTip, outEnd, w)}) {
        // A figure with an empty path, such as a flat end, adds nothing.
        if (!cap.isEmpty())
            area = area.isEmpty() ? cap.simplified() : area.united(cap);
    }
    return area;
}

QList<Dash> piecesOf(const Polyline& line, const StrokeStyle& style, qreal flatness)
{
    // Pattern lengths are multiples of the width: a pattern of 3 and 1 at width 2 becomes 6 and 2.
    QList<qreal> lengths = dashLengthsOf(style.Pattern);
    for (qreal& length : lengths)
        length *= style.Width;
    // Dashes finer than a device pixel would only grey the line: draw it whole.
    if (lengths.isEmpty() || lengths[0] + lengths[1] < 4 * flatness)
        return {Dash{line.points, !line.closed, !line.closed}};
    return splitIntoDashes(line, lengths, maxDashesPerLine);
}

qreal unitsPerDevicePixel(const QPainter& painter)
{
    // The square root of the absolute determinant is the mean linear scale: a 2x zoom gives a
    // determinant of 4, a scale of 2 and 0.5 units per pixel. A singular transform falls back to
    // 1.
    const qreal scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    return scale > 0 ? 1 / scale : 1;
}

} // namespace

QPainterPath outlineArea(const QPainterPath& path, const StrokeStyle& style, qreal flatness)
{
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);
    // A width that is not positive, NaN included, gives an empty area.
    if (style.Clear || !(style.Width > 0))
        return area;
    const LineEnds ends = lineEndsOf(style.Cap);
    for (const Polyline& line : flattenPath(path, flatness)) {
        // Only an undashed closed line keeps its closure; a dashed closed line is cut into open
        // dashes that have caps.
        const bool wholeClosed = line.closed && dashLengthsOf(style.Pattern).isEmpty();
        for (const Dash& dash : piecesOf(line, style, flatness))
            area.addPath(pieceArea(dash, wholeClosed, style, ends));
    }
    return area;
}

void strokePath(QPainter& painter, const QPainterPath& path, const StrokeStyle& style)
{
    const QColor color = toQColor(style.Color);
    if (style.Clear || color.alpha() == 0)
        return;
    if (!(style.Width > 0)) {
        // A pen of width 0 is Qt's cosmetic pen, one device pixel wide at any zoom.
        painter.strokePath(path, QPen(color, 0));
        return;
    }
    // A flatness of a quarter device pixel keeps both the flattening and the test for dashes too
    // fine to draw tied to the current zoom.
    painter.fillPath(outlineArea(path, style, unitsPerDevicePixel(painter) / 4), color);
}

void strokePolyline(QPainter& painter, const QPolygonF& points, const StrokeStyle& style)
{
    // Fewer than two points have no segment, so nothing is drawn.
    if (points.size() < 2)
        return;
    QPainterPath path;
    path.addPolygon(points);
    strokePath(painter, path, style);
}

} // namespace kalvora
