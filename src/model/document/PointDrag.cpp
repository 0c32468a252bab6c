// Dragging a block's points: resizing from a side or corner, turning, moving the rotation centre,
// vertices and line ends.

#include "model/document/Block.h"

#include <cmath>
#include <numbers>

namespace kalvora {

namespace {

using K = PointKind;

bool isTurnKind(K k)
{
    // Relies on PointKind's order: the four corner turn grips and pkRotate lie contiguously from
    // pkRotateLeftTop to pkRotate.
    return k >= K::pkRotateLeftTop && k <= K::pkRotate;
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The arctangent of a slope in degrees, raised by a whole turn in the quadrant that `raise` names.
double slopeAngle(double rise, double run, bool raise)
{
    // atan gives -90 to 90 degrees. Example: rise -1, run 1 with raise set gives -45 + 360 = 315.
    return degrees(std::atan(rise / run)) + (raise ? 360.0 : 0.0);
}

// Where a free point may go: along its axis, on its circle, or anywhere.
QPointF constrained(const BlockPoint& p, QPointF to)
{
    switch (p.Move) {
    case MoveStyle::msFree: return to;
    case MoveStyle::msVertical: return {p.X, to.y()};
    case MoveStyle::msHorizontal: return {to.x(), p.Y};
    case MoveStyle::msEllipse: {
        if (!p.centre)
            return to;
        const QPointF c = p.centre->pos();
        // Keeps the point at its present distance from the centre. Example: centre (0,0), point
        // (3,4), radius 5; a drag to (0,10) lands on (0,5).
        const double radius = std::hypot(p.X - c.x(), p.Y - c.y());
        const double distance = std::hypot(to.x() - c.x(), to.y() - c.y());
        // A drag onto the centre gives no direction, so the point stays where it is.
        if (distance == 0)
            return p.pos();
        return c + (to - c) * (radius / distance);
    }
    }
    return to;
}

} // namespace

void Block::dragGrip(BlockPoint& grip, QPointF own)
{
    // Turn grips are left unsnapped so that rotation stays smooth; if the snapped target equals
    // the grip's position, nothing moves and nothing is announced.
    const QPointF to = isTurnKind(grip.Kind) ? own : QPointF(snap(own.x()), snap(own.y()));
    if (to == grip.pos())
        return;
    MovePoint(grip, to.x(), to.y());
    // Free and block points may move outside the block, so the bounds are refitted to the points.
    if (grip.Kind == K::pkFreePoint || grip.Kind == K::pkBlockPoint)
        FitToPoints();
    // SnapDragOver carries the dragged grip, so other blocks can see a connectable point passing
    // over them.
    if (grip.connectable()) {
        Notification over(NotifyCode::SnapDragOver, this);
        over.point = &grip;
        Notify(over);
    }
}

void Block::MovePoint(BlockPoint& point, double x, double y)
{
    // Ordinals up to pkRightBottom are the eight side and corner grips, which resize the block.
    if (point.Kind <= K::pkRightBottom) {
        resizeFrom(point, snap(x), snap(y));
        return;
    }
    if (isTurnKind(point.Kind)) {
        turnTowards(point, x, y);
        return;
    }
    const QPointF to = constrained(point, QPointF(snap(x), snap(y)));
    if (point.Kind == K::pkLeftRotate || point.Kind == K::pkRightRotate) {
        moveLineEnd(point, to);
        return;
    }
    // The old paint bounds are taken first, so the invalidated area covers both the old and the
    // new drawing.
    const QRectF before = GetPaintBounds();
    point.X = to.x();
    point.Y = to.y();
    if (point.Kind == K::pkRotateCenter)
        setRotationCentre(to);
    // Without a parent, no area is invalidated.
    if (m_parent)
        Invalidate(before.united(GetPaintBounds()));
}

void Block::resizeFrom(const BlockPoint& grip, double x, double y)
{
    const double dx = x - grip.X;
    const double dy = y - grip.Y;
    double width = m_width;
    double height = m_height;
    QPointF shift; // of the origin, in own axes
    // Left and top grips move the origin by the delta so that the opposite edge stays put.
    // Example: width 100, left grip dragged by dx 20 gives width 80 and shift (20,0).
    switch (grip.Kind) {
    case K::pkRight: width += dx; break;
    case K::pkBottom: height += dy; break;
    case K::pkLeft:
        width -= dx;
        shift = {dx, 0};
        break;
    case K::pkTop:
        height -= dy;
        shift = {0, dy};
        break;
    case K::pkLeftTop:
        width -= dx;
        height -= dy;
        shift = {dx, dy};
        break;
    case K::pkRightTop:
        width += dx;
        height -= dy;
        shift = {0, dy};
        break;
    case K::pkLeftBottom:
        width -= dx;
        height += dy;
        shift = {dx, 0};
        break;
    case K::pkRightBottom:
        width += dx;
        height += dy;
        break;
    default: return;
    }
    // Written with negation, so a NaN size is refused as well.
    if (!(width > 0) || !(height > 0))
        return; // never collapse: the block keeps its last valid size
    // The shift is measured along the block's own axes, and it is mapped to the parent here so
    // that rotation is taken into account.
    const QPointF origin = ownToParentPoint(shift);
    SetBounds(origin.x(), origin.y(), width, height, m_angle, true);
}

void Block::turnTowards(const BlockPoint& grip, double x, double y)
{
    const QPointF c = RotationCentre();
    const double mx = x - c.x(), my = y - c.y();
    const double gx = grip.X - c.x(), gy = grip.Y - c.y();
    // A vector of zero length from the centre has no direction to turn from or to.
    if ((mx == 0 && my == 0) || (gx == 0 && gy == 0))
        return;
    double turn;
    if (gx != 0) {
        // The turn is the mouse vector's slope angle minus the grip's, and the two raises may
        // differ by a whole turn. Example: grip (10,0) and mouse (0,10) give 90 - 360 = -270.
        turn = slopeAngle(my, mx, mx > 0 && my <= 0) - slopeAngle(gy, gx, gx > 0 && gy <= 0);
    } else {
        // The grip lies straight above or below the centre: work with the inverted slopes.
        turn = -(slopeAngle(mx, my, my > 0 && mx <= 0) - slopeAngle(gx, gy, gy > 0 && gx <= 0));
    }
    // A turn that is not finite never reaches SetBounds.
    if (!std::isfinite(turn))
        return;
    SetBounds(m_left, m_top, m_width, m_height, m_angle + turn, true);
}

void Block::moveLineEnd(BlockPoint& end, QPointF to)
{
    const BlockPoint* far = end.centre;
    // Without a far end or a parent, the end point simply takes the new position.
    if (!far || !m_parent) {
        end.X = to.x();
        end.Y = to.y();
        return;
    }
    const QPointF pivot = far->pos();
    const double length = std::hypot(to.x() - pivot.x(), to.y() - pivot.y());
    // A drag onto the pivot would make the length zero, so the line keeps its shape.
    if (!(length > 0))
        return;
    const QRectF before = GetPaintBounds();
    // The pivot's place in the parent is recorded before any geometry changes, so the drift can be
    // measured against it afterwards.
    const QPointF pivotInParent = ownToParentPoint(pivot);
    const double turn =
        degrees(std::atan2(to.y() - pivot.y(), to.x() - pivot.x()) - std::atan2(end.Y - pivot.y(), end.X - pivot.x()));
    // Three steps in order: set the length as the width, rotate by the turn, then shift by the
    // pivot's drift so the far end returns to its place.
    SetBounds(m_left, m_top, length, m_height, m_angle, false);
    SetBounds(m_left, m_top, m_width, m_height, m_angle + turn, false);
    // The far end stays where it was.
    const QPointF drift = pivotInParent - ownToParentPoint(far->pos());
    SetBounds(m_left + drift.x(), m_top + drift.y(), m_width, m_height, m_angle, false);
    Invalidate(before.united(GetPaintBounds()));
}

} // namespace kalvora
