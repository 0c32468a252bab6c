#include "surface/GripPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>

namespace kalvora {
namespace {

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return centre + radius * QPointF(std::cos(a), std::sin(a));
}

// The picture's shape filled dark (red when hot) inside a one-pixel light rim, so it shows on
// black and on white alike. `grid` maps the picture's pixel grid onto the target.
void drawOutlined(QPainter& painter, const QTransform& grid, const QPainterPath& shape, bool hot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(grid, true);
    painter.strokePath(shape, QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(shape, hot ? QColor(0xFF0000) : QColor(0x101010));
    painter.restore();
}

// A straight double-headed arrow of the given length along x, centred on the origin: heads three
// pixels long and six wide, a shaft one pixel thick.
QPainterPath straightArrow(double length)
{
    const double tip = length / 2, base = tip - 3, shaft = 0.5, headHalfWidth = 3;
    QPolygonF outline;
    outline << QPointF(-tip, 0) << QPointF(-base, -headHalfWidth) << QPointF(-base, -shaft) << QPointF(base, -shaft)
            << QPointF(base, -headHalfWidth) << QPointF(tip, 0) << QPointF(base, headHalfWidth) << QPointF(base, shaft)
            << QPointF(-base, shaft) << QPointF(-base, headHalfWidth);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// The head at one end of an arc: its base across the arc at `baseAngle`, its tip on the arc at
// `tipAngle`.
QPolygonF arcHead(QPointF centre, double radius, double halfWidth, double baseAngle, double tipAngle)
{
    return QPolygonF() << onCircle(centre, radius + halfWidth, baseAngle) << onCircle(centre, radius, tipAngle)
                       << onCircle(centre, radius - halfWidth, baseAngle);
}

// The top-left rotate arrow: an arc about the block's corner (near (11, 11), where the picture
// overlaps the block), bulging up and to the left, a head at each end. Angles run clockwise on
// screen from the x axis; each head reaches 20 degrees past the arc.
QPainterPath cornerArrow()
{
    const QPointF corner(10.5, 10.5);
    const double radius = 6.5, from = 192, to = 258, overshoot = 20, headHalfWidth = 2.5;
    QPainterPath arc;
    arc.moveTo(onCircle(corner, radius, from));
    const int steps = 12;
    for (int i = 1; i <= steps; ++i)
        arc.lineTo(onCircle(corner, radius, from + (to - from) * i / steps));
    QPainterPathStroker stroker;
    stroker.setWidth(1.6);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath shape = stroker.createStroke(arc);
    QPainterPath heads;
    heads.addPolygon(arcHead(corner, radius, headHalfWidth, from, from - overshoot));
    heads.addPolygon(arcHead(corner, radius, headHalfWidth, to, to + overshoot));
    return shape.united(heads).simplified();
}

// Maps a picture's pixel grid of `size` onto the target.
QTransform gridOnto(const QRectF& target, int size)
{
    return QTransform::fromTranslate(target.x(), target.y()).scale(target.width() / size, target.height() / size);
}

bool validIndex(int index)
{
    return index >= 0 && index < GripPictureCount;
}

} // namespace

void drawResizePicture(QPainter& painter, const QRectF& target, int index)
{
    if (!validIndex(index))
        return;
    const int direction = index % HotPictureOffset;
    const double angle[] = {-45, 0, 45, 90};
    const bool diagonal = direction % 2 == 0;
    const double centre = ResizePictureSize / 2.0;
    QTransform grid = gridOnto(target, ResizePictureSize);
    grid.translate(centre, centre).rotate(angle[direction]);
    drawOutlined(painter, grid, straightArrow(diagonal ? 11 : 9), index >= HotPictureOffset);
}

void drawRotatePicture(QPainter& painter, const QRectF& target, int index)
{
    if (!validIndex(index))
        return;
    const int corner = index % HotPictureOffset;
    const bool right = corner == 1 || corner == 3, bottom = corner >= 2;
    QTransform grid = gridOnto(target, RotatePictureSize);
    // The other corners mirror the top-left picture.
    grid.translate(right ? RotatePictureSize : 0, bottom ? RotatePictureSize : 0)
        .scale(right ? -1 : 1, bottom ? -1 : 1);
    drawOutlined(painter, grid, cornerArrow(), index >= HotPictureOffset);
}

} // namespace kalvora
