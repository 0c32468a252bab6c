#include "surface/GripDrawing.h"

#include "model/document/Block.h"
#include "surface/GripPictures.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <optional>

namespace kalvora {
namespace {

using K = PointKind;

// The side of the block a resize or corner rotation grip points to, in the block's own axes:
// -1 left or top, +1 right or bottom, 0 neither.
struct Outward {
    int x = 0;
    int y = 0;
};

std::optional<Outward> outwardOf(PointKind kind)
{
    switch (kind) {
    case K::pkLeft: return Outward{-1, 0};
    case K::pkRight: return Outward{1, 0};
    case K::pkTop: return Outward{0, -1};
    case K::pkBottom: return Outward{0, 1};
    case K::pkLeftTop:
    case K::pkRotateLeftTop: return Outward{-1, -1};
    case K::pkRightTop:
    case K::pkRotateRightTop: return Outward{1, -1};
    case K::pkLeftBottom:
    case K::pkRotateLeftBottom: return Outward{-1, 1};
    case K::pkRightBottom:
    case K::pkRotateRightBottom: return Outward{1, 1};
    default: return std::nullopt;
    }
}

bool isResizeKind(PointKind kind)
{
    return kind <= K::pkRightBottom;
}

// A square of `size` pixels beside the point on its outward side, centred on it along an axis
// that points nowhere. Pixels, relative to the point.
QRectF outsideSquare(Outward o, double size)
{
    const auto start = [size](int direction) { return direction < 0 ? -size : direction > 0 ? 0 : -size / 2; };
    return QRectF(start(o.x), start(o.y), size, size);
}

// Where a grip's picture lies, in pixels relative to its point. A rotation picture is the hit
// square grown by two pixels on its inner sides, so it overlaps the point.
QRectF pictureRect(PointKind kind, Outward o)
{
    const QRectF square = outsideSquare(o, ResizePictureSize);
    if (isResizeKind(kind))
        return square;
    const double grow = RotatePictureSize - ResizePictureSize;
    return square.adjusted(o.x > 0 ? -grow : 0, o.y > 0 ? -grow : 0, o.x < 0 ? grow : 0, o.y < 0 ? grow : 0);
}

// Resize pictures: 0 along /, 1 horizontal, 2 along \, 3 vertical. Rotation pictures: 0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right.
int pictureIndex(PointKind kind, Outward o)
{
    if (!isResizeKind(kind))
        return (o.y > 0 ? 2 : 0) + (o.x > 0 ? 1 : 0);
    if (o.y == 0)
        return 1;
    if (o.x == 0)
        return 3;
    return o.x * o.y < 0 ? 0 : 2;
}

// The picture in the block's own axes, on the point at `at` (device-independent pixels). Its
// corner is moved onto a whole pixel, so a picture at a quarter turn stays crisp.
void drawPicture(QPainter& painter, PointKind kind, Outward o, QPointF at, double degrees, bool hot)
{
    const QRectF place = pictureRect(kind, o);
    const QPointF corner = at + QTransform().rotate(degrees).map(place.topLeft());
    painter.translate(std::round(corner.x()), std::round(corner.y()));
    painter.rotate(degrees);
    const QRectF target(QPointF(), place.size());
    const int index = pictureIndex(kind, o) + (hot ? HotPictureOffset : 0);
    if (isResizeKind(kind))
        drawResizePicture(painter, target, index);
    else
        drawRotatePicture(painter, target, index);
}

// A circle inside the pixels from `first` to `last`, its one-pixel outline included.
void drawCircle(QPainter& painter, QPoint first, QPoint last)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(QRectF(QPointF(first) + QPointF(0.5, 0.5), QPointF(last) + QPointF(0.5, 0.5)));
}

// The upright shapes: squares, circles and diamonds around the pixel `c`, h = half the grip size.
void drawShape(QPainter& painter, const Block& block, PointKind kind, QPoint c, int h, bool hot)
{
    const QColor red(0xFF0000);
    const QColor fill = hot ? red : block.isFocused() ? QColor(0x00FF00) : QColor(0x00FFFF);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    if (isResizeKind(kind) || (kind >= K::pkLeftRotate && kind <= K::pkBottomRotate)) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRect square(c.x() - h, c.y() - h, 2 * h, 2 * h);
        painter.fillRect(square, Qt::black);
        painter.fillRect(square.adjusted(1, 1, -1, -1), fill);
    } else if ((kind >= K::pkRotateLeftTop && kind <= K::pkRotate) || kind == K::pkRotateCenter) {
        if (kind == K::pkRotateCenter && !hot)
            painter.setBrush(Qt::white);
        drawCircle(painter, c - QPoint(h + 1, h + 1), c + QPoint(h, h));
    } else if (kind == K::pkFreePoint) {
        drawCircle(painter, c - QPoint(h, h), c + QPoint(h - 1, h - 1));
    } else if (kind == K::pkBlockPoint) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(hot ? red : QColor(0xFFFF00));
        const QPointF m = QPointF(c) + QPointF(0.5, 0.5);
        painter.drawPolygon(QPolygonF() << m - QPointF(h, 0) << m - QPointF(0, h) << m + QPointF(h, 0)
                                        << m + QPointF(0, h));
    }
}

} // namespace

QRectF gripHitRect(const BlockPoint& point, const GripLook& look, double pixel)
{
    QRectF r(-look.gripSize / 2.0, -look.gripSize / 2.0, look.gripSize, look.gripSize);
    if (look.hotArrow) {
        const std::optional<Outward> o = outwardOf(point.Kind);
        r = o ? outsideSquare(*o, ResizePictureSize) : QRectF(-6, -6, 12, 12);
    }
    return QRectF(point.X + r.x() * pixel, point.Y + r.y() * pixel, r.width() * pixel, r.height() * pixel);
}

void drawGrip(QPainter& painter, const Block& block, const BlockPoint& point, const GripLook& look, bool hot)
{
    if (point.isSnapPoint())
        return;
    const QTransform toScreen = block.ownToWorld() * painter.transform();
    const QPointF at = painter.transform().map(block.ownToWorldPoint(point.pos()));
    painter.save();
    painter.resetTransform(); // device-independent pixels; a high-density device keeps its scale
    const std::optional<Outward> o = outwardOf(point.Kind);
    if (look.hotArrow && o) {
        const double degrees = std::atan2(toScreen.m12(), toScreen.m11()) * 180 / std::numbers::pi;
        drawPicture(painter, point.Kind, *o, at, degrees, hot);
    } else {
        drawShape(painter, block, point.Kind, QPoint(int(std::lround(at.x())), int(std::lround(at.y()))),
                  look.gripSize / 2, hot);
    }
    painter.restore();
}

} // namespace kalvora
