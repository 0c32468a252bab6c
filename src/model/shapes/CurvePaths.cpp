/*
 * Turns a vertex list into a QPainterPath in one of two ways. cardinalSpline passes through every
 * point, computing two control points per piece from the neighbours. bezierChain reads the points
 * directly as a start followed by triples of control, control and end. Each returns an empty path
 * when the point count cannot be used.
 */
#include "model/shapes/CurvePaths.h"

namespace kalvora {

namespace {

// Control points of the piece from p[i] to p[i + 1], with `at(k)` giving any neighbour.
template <typename At> void addSplinePiece(QPainterPath& path, At at, int i, double t, bool closed, int n)
{
    const QPointF p0 = at(i), p1 = at(i + 1);
    const bool first = !closed && i == 0;
    const bool last = !closed && i + 1 == n - 1;
    // Open ends use their own chord, inner points the neighbours' chord. Example: t 0.3 with
    // points (0,0), (1,0), (2,1): c1 = (0.3, 0) and c2 = (1,0) - 0.3 x (2,1) = (0.4, -0.3).
    const QPointF c1 = first ? p0 + t * (p1 - p0) : p0 + t * (p1 - at(i - 1));
    const QPointF c2 = last ? p1 - t * (p1 - p0) : p1 - t * (at(i + 2) - p0);
    path.cubicTo(c1, c2, p1);
}

} // namespace

QPainterPath cardinalSpline(const QPolygonF& points, double tension, bool closed)
{
    QPainterPath path;
    const int n = int(points.size());
    if (n < 2)
        return path;
    const double t = tension * 0.3;
    // The index wraps so closed splines reach around. With n 4, at(-1) is points[3] and at(5) is
    // points[1].
    auto at = [&](int k) { return points[((k % n) + n) % n]; };
    path.moveTo(points.first());
    const int pieces = closed ? n : n - 1;
    for (int i = 0; i < pieces; ++i)
        addSplinePiece(path, at, i, t, closed, n);
    if (closed)
        path.closeSubpath();
    return path;
}

QPainterPath bezierChain(const QPolygonF& points, bool closed)
{
    QPainterPath path;
    const int n = int(points.size());
    // Example: 7 points give two curves; 5 points give an empty path.
    if (n < 4 || (n - 1) % 3 != 0)
        return path;
    path.moveTo(points[0]);
    for (int i = 1; i + 2 < n; i += 3)
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (closed)
        path.closeSubpath();
    return path;
}

} // namespace kalvora
