// How a block paints itself, its design aids and its selection overlay.

#include "model/document/Block.h"
#include "model/document/TextBlock.h"
#include "model/document/PaperOptions.h"
#include "model/document/UnitType.h"
#include "model/document/ViewMetrics.h"

#include <QPainter>

namespace kalvora {

void Block::Paint(QPainter& painter)
{
    painter.save();
    // The painter translates and then rotates, so Draw, the snap markers and every child work in
    // this block's own coordinates, turned about its origin.
    painter.translate(m_left, m_top);
    painter.rotate(m_angle);
    Draw(painter);
    if (isEditable() && snapMarkersVisible)
        drawSnapMarkers(painter);
    // A first child that is a Locked TextBlock is held back and painted after the others, so it
    // lies on top of them. An unlocked text child paints in its usual turn.
    Block* cap = m_children.empty() ? nullptr : dynamic_cast<TextBlock*>(m_children.front().get());
    if (cap && !cap->Locked)
        cap = nullptr;
    for (const auto& c : m_children) {
        c->setPaper(m_paper);
        if (c.get() != cap)
            c->Paint(painter);
    }
    if (cap)
        cap->Paint(painter);
    painter.restore();
}

void Block::Draw(QPainter&) {}

void Block::drawSnapMarkers(QPainter& painter)
{
    // PixelSize is one device pixel in document units, so pen widths and marker sizes below are
    // counted in device pixels.
    const double px = PixelSize;
    for (const auto& point : Points) {
        const BlockPoint& p = *point;
        if (!p.isSnapPoint() || !p.Enabled)
            continue;
        // A highlighted snap point is framed in red: the whole box for a block snap point,
        // otherwise an 8-pixel square centred on the point.
        if (p.highlighted) {
            painter.setPen(QPen(QColor(255, 0, 0), 2 * px));
            painter.setBrush(Qt::NoBrush);
            if (p.Kind == PointKind::pkBlockSnapPoint)
                painter.drawRect(box());
            else
                painter.drawRect(QRectF(p.X - 4 * px, p.Y - 4 * px, 8 * px, 8 * px));
            continue;
        }
        // Block snap points that are not highlighted draw nothing. Plain snap points show a cross
        // 4 pixels wide.
        if (p.Kind != PointKind::pkSnapPoint)
            continue;
        painter.setPen(QPen(QColor(0, 0, 255), px));
        painter.drawLine(QPointF(p.X - 2 * px, p.Y), QPointF(p.X + 2 * px, p.Y));
        painter.drawLine(QPointF(p.X, p.Y - 2 * px), QPointF(p.X, p.Y + 2 * px));
    }
}

void Block::DrawSelection(QPainter& painter)
{
    if (!isEditable())
        return;
    const double px = PixelSize;
    QPen dotted(QColor::fromRgba(0x99008000), px, Qt::DotLine);
    painter.save();
    // The block's transform is combined with the painter's current one, so the outline is drawn in
    // the block's own coordinates.
    painter.setTransform(ownToWorld(), true);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    QPolygonF outline;
    for (const auto& p : Points) {
        const auto k = p->Kind;
        // The resize and line-end points, enabled or not: the block's outline in every edit mode.
        const bool outlines =
            k < PointKind::pkRotateLeftTop || (k > PointKind::pkRotate && k < PointKind::pkRotateCenter);
        if (outlines)
            outline << p->pos();
    }
    if (!outline.isEmpty())
        painter.drawPolygon(outline);
    if (BlockPoint* rotate = point(QStringLiteral("rotate")); rotate && rotate->Enabled) {
        const UnitType unit = m_paper ? m_paper->unit : UnitType::Millimeter;
        // The rotate handle is set to Y = -0.2 inch in the paper's unit, or in millimetres when
        // there is no paper. This point's Y is rewritten on every paint.
        rotate->Y = -ConvertLength(UnitType::Inch, unit, 0.2);
        painter.drawLine(RotationCentre(), rotate->pos());
    }
    painter.restore();
    // Grip requests come after restore, so they use the painter's incoming transform. Walking
    // backwards paints the first points last, on top, and disabled points get no grip.
    for (int i = Points.count() - 1; i >= 0; --i) {
        if (!Points[i].Enabled)
            continue;
        Notification n(NotifyCode::DrawGrip, this);
        n.point = &Points[i];
        n.painter = &painter;
        Notify(n);
    }
}

} // namespace kalvora
