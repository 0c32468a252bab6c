#pragma once

// Polylines for drawing outlines by hand: flattening, dashing, trimming, parallel offsets.

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace kalvora {

struct Polyline {
    QList<QPointF> points;
    bool closed = false;
};

// The subpaths of `path` as polylines, curves flattened so that no chord strays more than
// about `flatness` from its curve; repeated points are dropped, single points too. A subpath
// that ends where it began is closed.
QList<Polyline> flattenPath(const QPainterPath& path, qreal flatness);

qreal polylineLength(const QList<QPointF>& points);

// One dash of a dashed polyline; `atStart` / `atEnd` when it begins or ends with the
// polyline itself (never on a closed one).
struct Dash {
    QList<QPointF> points;
    bool atStart = false;
    bool atEnd = false;
};

// Cuts `line` into dashes of the given lengths (dash, gap, dash, ... repeated, starting
// with a dash). At most `maxDashes` come back; the rest of the line is left out.
QList<Dash> splitIntoDashes(const Polyline& line, const QList<qreal>& lengths, int maxDashes);

// `points` shortened by `fromStart` and `fromEnd` along its length; a single point where
// the two meet when the line is too short.
QList<QPointF> trimPolyline(const QList<QPointF>& points, qreal fromStart, qreal fromEnd);

// `points` moved sideways by `distance`, to the right when looking along the line with y
// downwards (negative: to the left), corners mitred.
QList<QPointF> offsetPolyline(const QList<QPointF>& points, bool closed, qreal distance);

} // namespace kalvora
