/*
 * Turns painter paths into polylines and reworks them for outlines drawn by hand. flattenPath lets
 * Qt flatten each subpath at a chosen scale, then cleaned scales the points back, drops repeats
 * and closes loops. splitIntoDashes walks segments, carrying the length left in the current dash
 * or gap from one segment to the next. trimPolyline cuts by arc length from both ends, and
 * offsetPolyline moves each vertex along a mitred bisector of its neighbouring normals, capped by
 * miterLimit.
 */
#include "model/document/PolylineGeometry.h"

#include <QTransform>

#include <cmath>

namespace kalvora {

namespace {

// Lengths at or below this count as zero: repeated points, zero vectors and degenerate miters.
constexpr qreal tiny = 1e-12;
// A miter may reach at most four times the offset distance from its vertex.
constexpr qreal miterLimit = 4;

qreal length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

QPointF unit(QPointF v)
{
    const qreal l = length(v);
    // A zero-length vector gives the zero vector instead of dividing by nearly zero.
    return l > tiny ? v / l : QPointF();
}

// The right-hand normal of the direction a -> b (y downwards).
QPointF rightNormal(QPointF a, QPointF b)
{
    // Example: a (0,0), b (1,0) gives (0,1), which points down the screen and so lies to the right
    // of an eastward line.
    return unit(QPointF(a.y() - b.y(), b.x() - a.x()));
}

QPointF pointAlong(QPointF a, QPointF b, qreal distance)
{
    return a + unit(b - a) * distance;
}

Polyline cleaned(const QPolygonF& polygon, qreal scale)
{
    Polyline line;
    for (const QPointF& p : polygon) {
        const QPointF q = p * scale;
        // A point within tiny of the one kept before it is dropped, so no segment has zero length.
        if (line.points.isEmpty() || length(q - line.points.last()) > tiny)
            line.points.append(q);
    }
    // Needs more than two points; the repeated closing point is removed and the loop is marked
    // closed instead.
    if (line.points.size() > 2 && length(line.points.first() - line.points.last()) <= tiny * 10) {
        line.points.removeLast();
        line.closed = true;
    }
    return line;
}

// The mitred offset of the vertex between incoming normal n1 and outgoing normal n2.
QPointF miterOffset(QPointF n1, QPointF n2, qreal distance)
{
    // m is the bisector of the two normals; dividing by its projection on n1 makes the offset
    // stand distance away from both adjacent edges. Example: n1 (0,1), n2 (1,0) gives m (1,1),
    // along 1, offset (d,d).
    const QPointF m = n1 + n2;
    const qreal along = QPointF::dotProduct(m, n1);
    // Opposite or nearly reversed normals give no usable bisector, so the vertex moves along the
    // incoming normal alone.
    if (length(m) <= tiny || along <= tiny)
        return n1 * distance;
    qreal factor = distance / along;
    const qreal reach = std::abs(factor) * length(m);
    if (reach > miterLimit * std::abs(distance))
        factor *= miterLimit * std::abs(distance) / reach;
    return m * factor;
}

} // namespace

QList<Polyline> flattenPath(const QPainterPath& path, qreal flatness)
{
    // Qt flattens to about half a unit; scale the path so that half a unit is `flatness`.
    const qreal scale = flatness > 0 ? 0.5 / flatness : 1;
    QList<Polyline> lines;
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(scale, scale))) {
        Polyline line = cleaned(polygon, 1 / scale);
        // Subpaths reduced to a single point are dropped.
        if (line.points.size() >= 2)
            lines.append(std::move(line));
    }
    return lines;
}

qreal polylineLength(const QList<QPointF>& points)
{
    qreal total = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        total += length(points[i] - points[i - 1]);
    return total;
}

QList<Dash> splitIntoDashes(const Polyline& line, const QList<qreal>& lengths, int maxDashes)
{
    QList<QPointF> points = line.points;
    // A closed line is walked back to its first point so that the closing segment is dashed too.
    if (line.closed && !points.isEmpty())
        points.append(points.first());
    QList<Dash> dashes;
    Dash current{{points.value(0)}, !line.closed, false};
    qsizetype index = 0;
    qreal left = lengths.value(0);
    for (qsizetype i = 1; i < points.size() && dashes.size() < maxDashes; ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const qreal segment = length(b - a);
        qreal done = 0;
        // Cuts while the rest of this segment is longer than what remains of the current dash or
        // gap; even indices are dashes. Example: lengths {3,2} on one segment of 10 gives dashes
        // 0-3 and 5-8, and the final gap 8-10 is left over.
        while (segment - done > left && dashes.size() < maxDashes) {
            done += left;
            const QPointF cut = pointAlong(a, b, done);
            if (index % 2 == 0) {
                current.points.append(cut);
                dashes.append(current);
            }
            current = Dash{{cut}, false, false};
            index = (index + 1) % lengths.size();
            left = lengths[index];
        }
        // The part of the segment not cut off is taken from the next dash or gap, so the pattern
        // runs on across vertices.
        left -= segment - done;
        if (index % 2 == 0)
            current.points.append(b);
    }
    // A dash still open when the line ends is emitted, and it reaches the line's end only when the
    // line is open.
    if (index % 2 == 0 && current.points.size() >= 2 && dashes.size() < maxDashes) {
        current.atEnd = !line.closed;
        dashes.append(current);
    }
    return dashes;
}

QList<QPointF> trimPolyline(const QList<QPointF>& points, qreal fromStart, qreal fromEnd)
{
    const qreal total = polylineLength(points);
    if (points.size() < 2 || (fromStart <= 0 && fromEnd <= 0))
        return points;
    qreal from = fromStart, to = total - fromEnd;
    // Trims that overlap meet at a point shared in proportion to them. Example: total 10,
    // fromStart 6, fromEnd 6 gives 10 * 6 / 12 = 5.
    if (to <= from)
        from = to = fromStart + fromEnd > 0 ? total * fromStart / (fromStart + fromEnd) : 0;
    QList<QPointF> out;
    qreal walked = 0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1], b = points[i];
        const qreal segment = length(b - a);
        // The first point is placed once the walk reaches `from`, possibly within the same segment
        // as `to`.
        if (out.isEmpty() && walked + segment >= from)
            out.append(pointAlong(a, b, from - walked));
        if (!out.isEmpty() && walked + segment >= to) {
            out.append(pointAlong(a, b, to - walked));
            break;
        }
        if (!out.isEmpty())
            out.append(b);
        walked += segment;
    }
    // When from equals to, both cuts land on the same point, and one copy is dropped.
    if (out.size() == 2 && from == to)
        out.removeLast();
    return out;
}

QList<QPointF> offsetPolyline(const QList<QPointF>& points, bool closed, qreal distance)
{
    const qsizetype n = points.size();
    if (n < 2)
        return points;
    QList<QPointF> out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // An end of an open line has one neighbour only, so both normals come from its single
        // segment and the end moves straight sideways.
        const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        const QPointF p = points[i];
        const QPointF prev = points[(i + n - 1) % n], next = points[(i + 1) % n];
        const QPointF n1 = hasPrev ? rightNormal(prev, p) : rightNormal(p, next);
        const QPointF n2 = hasNext ? rightNormal(p, next) : n1;
        out.append(p + miterOffset(n1, n2, distance));
    }
    return out;
}

} // namespace kalvora
