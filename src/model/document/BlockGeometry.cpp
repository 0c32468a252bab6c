// Coordinates, bounds and the resize rules of a block.

#include "model/document/Block.h"
#include "model/document/Root.h"
#include "model/document/ViewMetrics.h"

#include <cmath>
#include <numbers>

namespace kalvora {

namespace {

// Coordinates below pass through this narrowing, so transforms and rotations are computed at
// single precision.
float f(double v)
{
    return static_cast<float>(v);
}

QPointF mapSingle(const QTransform& t, QPointF p)
{
    const QPointF r = t.map(QPointF(f(p.x()), f(p.y())));
    return {f(r.x()), f(r.y())};
}

// Rotates about the origin; in Qt's y-down frame a positive angle turns clockwise on screen. E.g.
// (1,0) at 90 degrees gives about (0,1).
QPointF rotateVector(QPointF p, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const float c = f(std::cos(a)), s = f(std::sin(a));
    return {f(p.x() * c - p.y() * s), f(p.x() * s + p.y() * c)};
}

} // namespace

// Rounds to thousandths of a degree and wraps into one turn. C++ % keeps the sign, so -90 stays
// -90. E.g. 370.25 gives 370250 % 360000 = 10250, which is 10.25; 450.0004 rounds to 450000, which
// becomes 90.
double normalizedAngle(double degrees)
{
    const long long thousandths = std::llround(degrees * 1000.0);
    return double(thousandths % 360000) / 1000.0;
}

// ---- coordinates

QTransform Block::ownToParent() const
{
    const double a = m_angle * std::numbers::pi / 180.0;
    const float c = f(std::cos(a)), s = f(std::sin(a));
    // Maps x to c·x − s·y + left and y to s·x + c·y + top. The block's own origin is its top-left
    // corner, placed at (left, top) in the parent.
    return QTransform(c, s, -s, c, f(m_left), f(m_top));
}

QTransform Block::ownToWorld() const
{
    QTransform t = ownToParent();
    // The loop stops before the Root, so "world" means the Root's frame and the Root's own offset
    // is never applied. Qt composes row-vector style, so t * parent applies this block's transform
    // first.
    for (const Block* b = m_parent; b && b->m_parent; b = b->m_parent)
        t = t * b->ownToParent();
    return t;
}

QPointF Block::ownToParentPoint(QPointF p) const
{
    return mapSingle(ownToParent(), p);
}

QPointF Block::parentToOwn(QPointF p) const
{
    // The inverse of ownToParent, done directly: subtract the offset, then rotate by the negative
    // angle.
    return rotateVector(QPointF(f(p.x() - m_left), f(p.y() - m_top)), -m_angle);
}

QPointF Block::ownToWorldPoint(QPointF p) const
{
    return mapSingle(ownToWorld(), p);
}

QPointF Block::worldToOwn(QPointF p) const
{
    // Mirrors ownToWorld: the ancestors are unwound from the Root's child downwards, with the Root
    // itself skipped.
    if (m_parent && m_parent->m_parent)
        p = m_parent->worldToOwn(p);
    return parentToOwn(p);
}

// ---- property setters

void Block::setLeft(double v)
{
    // While loading, values are stored raw. Going through SetBounds would rescale points and
    // children, or pivot the position, against geometry that is only half read.
    if (m_loading) {
        m_left = v;
        return;
    }
    SetBounds(v, m_top, m_width, m_height, m_angle, true);
}

void Block::setTop(double v)
{
    if (m_loading) {
        m_top = v;
        return;
    }
    SetBounds(m_left, v, m_width, m_height, m_angle, true);
}

void Block::setWidth(double v)
{
    if (m_loading) {
        if (v > 0) // a size SetBounds refuses leaves the block's own, as in the editor
            m_width = v;
        return;
    }
    SetBounds(m_left, m_top, v, m_height, m_angle, true);
}

void Block::setHeight(double v)
{
    if (m_loading) {
        if (v > 0) // a size SetBounds refuses leaves the block's own, as in the editor
            m_height = v;
        return;
    }
    SetBounds(m_left, m_top, m_width, v, m_angle, true);
}

void Block::setAngle(double v)
{
    if (m_loading) {
        m_angle = v;
        return;
    }
    SetBounds(m_left, m_top, m_width, m_height, v, true);
}

// Writes the five values with no point scaling, connection update or repaint. Callers handle those
// effects themselves.
void Block::storeGeometry(double left, double top, double width, double height, double angle)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    m_angle = angle;
}

// ---- SetBounds

void Block::scalePoints(double sx, double sy, double dw, double dh, bool scaleX, bool scaleY)
{
    // Each point follows its Align. paScale points scale on both axes, and edge-anchored points
    // shift by the size change on their far edge and scale along it. paLeftTop and paNone points
    // stay put. E.g. when width goes from 10 to 20 (sx 2, dw 10), a paScale point at x 3 moves to
    // 6 and a paRight point at x 10 moves to 20.
    for (const auto& point : Points) {
        BlockPoint& p = *point;
        const bool byX = scaleX, byY = scaleY;
        switch (p.Align) {
        case PointAlign::paScale:
            if (byX)
                p.X *= sx;
            if (byY)
                p.Y *= sy;
            break;
        case PointAlign::paLeft:
            if (byY)
                p.Y *= sy;
            break;
        case PointAlign::paTop:
            if (byX)
                p.X *= sx;
            break;
        case PointAlign::paRight:
            if (byX)
                p.X += dw;
            if (byY)
                p.Y *= sy;
            break;
        case PointAlign::paBottom:
            if (byX)
                p.X *= sx;
            if (byY)
                p.Y += dh;
            break;
        case PointAlign::paLeftTop: break;
        case PointAlign::paLeftBottom:
            if (byY)
                p.Y += dh;
            break;
        case PointAlign::paRightTop:
            if (byX)
                p.X += dw;
            break;
        case PointAlign::paRightBottom:
            if (byX)
                p.X += dw;
            if (byY)
                p.Y += dh;
            break;
        case PointAlign::paNone: break;
        }
    }
}

void Block::scaleChildren(double sx, double sy)
{
    for (const auto& c : m_children) {
        // Only children aligned with salScale follow the parent's resize; the others keep their
        // geometry.
        if (c->Align != BlockAlign::salScale)
            continue;
        // The new top-left is the old one scaled. The far corner is mapped to the parent, scaled
        // there, then turned back by the child's angle to give its new size along its own axes.
        // E.g. an unrotated child at (2,3), size 4x5, with sx 2 and sy 1 becomes (4,3), size 8x5.
        const QPointF origin(c->m_left * sx, c->m_top * sy);
        const QPointF corner = c->ownToParentPoint(QPointF(c->m_width, c->m_height));
        const QPointF scaled(corner.x() * sx, corner.y() * sy);
        const QPointF back = rotateVector(QPointF(f(scaled.x() - origin.x()), f(scaled.y() - origin.y())), -c->m_angle);
        c->SetBounds(origin.x(), origin.y(), back.x(), back.y(), c->m_angle, false);
    }
}

void Block::SetBounds(double left, double top, double width, double height, double angle, bool notify)
{
    // The negated comparisons also reject NaN as well as non-positive sizes. A block with no
    // parent, such as the Root, is left unchanged.
    if (!(width > 0) || !(height > 0) || !m_parent)
        return;
    // The old paint area is captured first, so the repaint covers both where the block was and
    // where it ends up.
    const QRectF oldPaint = notify ? GetPaintBounds() : QRectF();
    // The rotation centre's place in the parent is read before any change, so a new angle can
    // pivot around it.
    const QPointF centreInParent = ownToParentPoint(RotationCentre());
    const double oldAngle = m_angle;

    // A zero old size gives no ratio, so that axis is not scaled.
    const bool scaleX = width != m_width && m_width != 0;
    const bool scaleY = height != m_height && m_height != 0;
    const double sx = scaleX ? width / m_width : 1.0;
    const double sy = scaleY ? height / m_height : 1.0;
    scalePoints(sx, sy, width - m_width, height - m_height, scaleX, scaleY);
    // After the points have been scaled, a point named rotatecenter, if present, becomes the new
    // rotation centre.
    if (const BlockPoint* rc = point(QStringLiteral("rotatecenter")))
        setRotationCentre(rc->pos());
    if (scaleX || scaleY)
        scaleChildren(sx, sy);

    storeGeometry(left, top, width, height, normalizedAngle(angle));
    // On an angle change, the given left and top are overridden so that the rotation centre stays
    // where it was in the parent. E.g. with centre (5,5) at angle 0 and left 0, turning to 90
    // rotates the centre to (−5,5), so left becomes 10 and top becomes 0.
    if (m_angle != oldAngle) {
        const QPointF turned = rotateVector(RotationCentre(), m_angle);
        m_left = centreInParent.x() - turned.x();
        m_top = centreInParent.y() - turned.y();
    }
    // Connected points are moved only once the geometry is final.
    UpdateConnections();
    // Children are re-applied with their own unchanged values and no repaint. Their size and angle
    // are the same, so nothing rescales, but their connections follow the moved parent.
    for (const auto& c : m_children)
        c->SetBounds(c->m_left, c->m_top, c->m_width, c->m_height, c->m_angle, false);
    if (notify)
        Invalidate(oldPaint.united(GetPaintBounds()));
}

// ---- FitToPoints

void Block::FitToPoints()
{
    // Points are shifted so the smallest x and y become 0. The block then moves by that offset
    // along its own axes, and the largest coordinates become its size. E.g. points (2,3) and (8,7)
    // become (0,0) and (6,4); the block moves by (2,3) and gets size 6x4.
    if (Points.count() == 0)
        return;
    // The `rotate` handle floats above the box and takes no part in its extent.
    const auto outside = [](const BlockPoint& p) { return p.Kind == PointKind::pkRotate; };
    const QRectF oldPaint = GetPaintBounds();
    double minX = INFINITY, minY = INFINITY;
    for (const auto& p : Points) {
        if (outside(*p))
            continue;
        minX = std::min(minX, p->X);
        minY = std::min(minY, p->Y);
    }
    // If every point is a rotate handle, there is no extent to fit.
    if (!std::isfinite(minX))
        return;
    double maxX = 0, maxY = 0;
    for (const auto& p : Points) {
        // Rotate handles are shifted too, so they keep their place relative to the other points.
        p->X -= minX;
        p->Y -= minY;
        if (outside(*p))
            continue;
        maxX = std::max(maxX, p->X);
        maxY = std::max(maxY, p->Y);
    }
    if (const BlockPoint* rc = point(QStringLiteral("rotatecenter")))
        setRotationCentre(rc->pos());
    // This must run before m_left and m_top change, because ownToParentPoint reads them.
    const QPointF origin = ownToParentPoint(QPointF(minX, minY));
    // A flat extent, such as a single point or points along one line, keeps the old size but still
    // moves the block.
    if (maxX > 0 && maxY > 0) {
        const double sx = m_width != 0 ? maxX / m_width : 1.0;
        const double sy = m_height != 0 ? maxY / m_height : 1.0;
        scaleChildren(sx, sy);
        m_width = maxX;
        m_height = maxY;
    }
    m_left = origin.x();
    m_top = origin.y();
    Invalidate(oldPaint.united(GetPaintBounds()));
}

// ---- connections

void Block::UpdateConnections(bool recurse)
{
    // Each point attached to one of this block's snap points is moved onto this block. Its owner's
    // snapping is switched off during the move and restored afterwards.
    for (const auto& snapPoint : Points) {
        BlockPoint& sp = *snapPoint;
        if (!sp.isSnapPoint() || sp.connections.empty())
            continue;
        // The loop walks a copy, so changes to sp.connections made during the moves don't disturb
        // it.
        const std::vector<BlockPoint*> attached = sp.connections;
        for (BlockPoint* q : attached) {
            Block* other = q->owner;
            if (!other || other == this)
                continue;
            const bool snapWas = other->m_snap;
            other->m_snap = false;
            QPointF target;
            // A pkSnapPoint is itself the target. Other snap-point kinds choose this block's
            // pkSnapPoint nearest to the other block's start or end point, or the box centre if
            // there is none.
            if (sp.Kind == PointKind::pkSnapPoint) {
                target = ownToWorldPoint(sp.pos());
            } else {
                // Names are compared without regard to case; any point not named start is matched
                // to the other block's end point.
                const QString endName = q->Name.compare(QStringLiteral("start"), Qt::CaseInsensitive) == 0
                                            ? QStringLiteral("start")
                                            : QStringLiteral("end");
                const BlockPoint* end = other->point(endName);
                const QPointF endWorld = other->ownToWorldPoint((end ? end : q)->pos());
                const QPointF endOwn = worldToOwn(endWorld);
                const BlockPoint* nearest = nullptr;
                double best = 0;
                for (const auto& cand : Points) {
                    if (cand->Kind != PointKind::pkSnapPoint)
                        continue;
                    const double d = std::hypot(cand->X - endOwn.x(), cand->Y - endOwn.y());
                    if (!nearest || d < best) {
                        nearest = cand.get();
                        best = d;
                    }
                }
                target = ownToWorldPoint(nearest ? nearest->pos() : QPointF(m_width / 2, m_height / 2));
                // The block that q is attached to, when it is not this block, is updated once with
                // recurse false, which stops the chain after one step.
                if (recurse && q->attachedTo && q->attachedTo->owner && q->attachedTo->owner != this)
                    q->attachedTo->owner->UpdateConnections(false);
            }
            const QPointF local = other->worldToOwn(target);
            other->MovePoint(*q, local.x(), local.y());
            other->m_snap = snapWas;
        }
    }
}

// ---- units and bounds

void Block::ConvertUnits(UnitType from, UnitType to)
{
    // Every length in the block and its subtree is converted. The angle has no unit and stays as
    // it is.
    for (const auto& p : Points) {
        p->X = ConvertLength(from, to, p->X);
        p->Y = ConvertLength(from, to, p->Y);
    }
    Stroke.Width = ConvertLength(from, to, Stroke.Width);
    m_left = ConvertLength(from, to, m_left);
    m_top = ConvertLength(from, to, m_top);
    m_width = ConvertLength(from, to, m_width);
    m_height = ConvertLength(from, to, m_height);
    m_rotationCentre[0] = float(ConvertLength(from, to, m_rotationCentre[0]));
    m_rotationCentre[1] = float(ConvertLength(from, to, m_rotationCentre[1]));
    for (const auto& c : m_children)
        c->ConvertUnits(from, to);
}

QRectF Block::GetBounds() const
{
    // Returns the axis-aligned box of the four turned corners in the Root's frame. E.g. a 2x1
    // block at (0,0) turned 90 degrees spans x −1..0 and y 0..2.
    const QTransform t = ownToWorld();
    const QPointF corners[] = {mapSingle(t, {0, 0}), mapSingle(t, {m_width, 0}), mapSingle(t, {m_width, m_height}),
                               mapSingle(t, {0, m_height})};
    double l = corners[0].x(), r = l, tp = corners[0].y(), b = tp;
    for (const QPointF& c : corners) {
        l = std::min(l, c.x());
        r = std::max(r, c.x());
        tp = std::min(tp, c.y());
        b = std::max(b, c.y());
    }
    return QRectF(QPointF(l, tp), QPointF(r, b));
}

// Grows r just enough to contain p.
static QRectF joined(const QRectF& r, QPointF p)
{
    return QRectF(QPointF(std::min(r.left(), p.x()), std::min(r.top(), p.y())),
                  QPointF(std::max(r.right(), p.x()), std::max(r.bottom(), p.y())));
}

QRectF Block::GetPaintBounds() const
{
    // The margin is the larger of about 7 pixels (room for grips) and the stroke width. Children,
    // the rotation centre and an enabled rotate handle can lie outside the box, so they are added.
    const double grow = std::max(7.0 * PixelSize, Stroke.Width);
    QRectF r = GetBounds().adjusted(-grow, -grow, grow, grow);
    for (const auto& c : m_children)
        r = r.united(c->GetPaintBounds());
    r = joined(r, ownToWorldPoint(RotationCentre()));
    if (const BlockPoint* rotate = point(QStringLiteral("rotate")); rotate && rotate->Enabled)
        r = joined(r, ownToWorldPoint(rotate->pos()));
    return r;
}

bool Block::HitTest(double x, double y) const
{
    // x and y are in this block's own frame. A block with children is hit only through them, with
    // each child given the point in its own frame. A leaf is hit anywhere in its unrotated box,
    // edges included.
    if (!m_children.empty()) {
        for (const auto& c : m_children) {
            const QPointF local = c->parentToOwn(QPointF(x, y));
            if (c->HitTest(local.x(), local.y()))
                return true;
        }
        return false;
    }
    return x >= 0 && x <= m_width && y >= 0 && y <= m_height;
}

QRectF Block::brushBox() const
{
    // Falls back to the whole box unless both lefttop and rightbottom points exist.
    const BlockPoint* lt = point(QStringLiteral("lefttop"));
    const BlockPoint* rb = point(QStringLiteral("rightbottom"));
    if (!lt || !rb)
        return box();
    return QRectF(lt->pos(), rb->pos());
}

BlockPoint* Block::gripAt(QPointF own, bool skipSnapPoints)
{
    // Points are searched last to first, so where grips overlap the last point wins.
    for (int i = Points.count() - 1; i >= 0; --i) {
        BlockPoint& p = Points[i];
        if (!p.Enabled || (skipSnapPoints && p.isSnapPoint()))
            continue;
        // Listeners may reshape the grip rectangle through the notification. The default is a
        // square of 12 pixels centred on the point.
        Notification n(NotifyCode::GripRect, this);
        n.point = &p;
        const double half = 6 * PixelSize; // without an editor: the point plus or minus 6 pixels
        n.gripRect = QRectF(p.X - half, p.Y - half, 2 * half, 2 * half);
        Notify(n);
        if (n.gripRect.contains(own))
            return &p;
    }
    return nullptr;
}

} // namespace kalvora
