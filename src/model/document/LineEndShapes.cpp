/*
 * Builds the path of a shape drawn at a line's end. lineEndShape places the shape at the tip, with
 * u running along the line, n across it and h as half the pen width. lineEndInset gives the pen
 * width for the arrow anchor and 0 for every other kind.
 */
#include "model/document/LineEndShapes.h"

#include <QPolygonF>

#include <cmath>

namespace kalvora {

namespace {

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

} // namespace

QPainterPath lineEndShape(LineEnd kind, QPointF tip, QPointF direction, qreal width)
{
    // The sizes below hold for a unit-length direction; a longer direction stretches them.
    const QPointF u = direction;
    const QPointF n(-u.y(), u.x());
    const qreal h = width / 2;
    switch (kind) {
    case LineEnd::Round: return circle(tip, h);
    case LineEnd::Square: return polygon({tip + n * h, tip + n * h + u * h, tip - n * h + u * h, tip - n * h});
    case LineEnd::Triangle: return polygon({tip + n * h, tip + u * h, tip - n * h});
    case LineEnd::ArrowAnchor: {
        // The arrow is equilateral with height 2*width. For width 3, its base lies 6 back from the
        // tip and is about 6.93 long.
        const QPointF base = tip - u * (2 * width);
        const qreal halfBase = 2 * width / std::sqrt(3.0);
        return polygon({tip, base + n * halfBase, base - n * halfBase});
    }
    case LineEnd::SquareAnchor: {
        // Corners at distance width from the tip, along the diagonals of u and n, give a square of
        // side width*sqrt(2) aligned with the line.
        const qreal s = width / std::sqrt(2.0);
        return polygon({tip + (u + n) * s, tip + (n - u) * s, tip - (u + n) * s, tip + (u - n) * s});
    }
    case LineEnd::RoundAnchor: return circle(tip, width);
    case LineEnd::DiamondAnchor: return polygon({tip + u * width, tip + n * width, tip - u * width, tip - n * width});
    // Kinds without a shape yield an empty path.
    default: return {};
    }
}

qreal lineEndInset(LineEnd kind, qreal width)
{
    return kind == LineEnd::ArrowAnchor ? width : 0;
}

} // namespace kalvora
