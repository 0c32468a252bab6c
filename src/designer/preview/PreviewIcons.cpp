/*
 * Paints the preview tool bar's pictures with QPainter into transparent 24 x 24 pixmaps and hands
 * them out as icons and as the zoom cursor. Each picture goes one way: picture() makes an
 * antialiased pixmap, draw() picks a routine by kind, and that routine draws in pixel coordinates
 * of the square with the shared Ink, Paper and Accent colours. The magnifier pictures serve both
 * as tool bar icons and as cursors, so the position of the lens decides the cursor's hot spot.
 */
#include "designer/preview/PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kalvora::app {

namespace {

const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Accent(30, 100, 200);

void drawSheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(r);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Grey text lines every 3 pixels, starting 4 below the top and stopping 2 short of the bottom,
    // inset 3 on each side; with FitPage's sheet (top 2.5, bottom 21.5) y runs 6.5, 9.5, 12.5,
    // 15.5, 18.5, five lines.
    for (double y = r.top() + 4; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void drawArrowHead(QPainter& p, QPointF tip, double dx)
{
    // dx picks the direction the head points, 1 for a tip on the right and -1 for one on the left;
    // both strokes run 3 pixels back against dx, one 3 up and one 3 down.
    p.drawLine(tip, tip + QPointF(-dx * 3, -3));
    p.drawLine(tip, tip + QPointF(-dx * 3, 3));
}

void drawMagnifier(QPainter& p, int sign)
{
    p.setPen(QPen(Ink, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(Ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(Accent, 2));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    // The vertical stroke turns the minus into a plus; it is drawn only for a positive sign, so
    // any other sign leaves a minus.
    if (sign > 0)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

void drawPointer(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(7, 3);
    arrow.lineTo(7, 19);
    arrow.lineTo(11, 15);
    arrow.lineTo(14, 21);
    arrow.lineTo(16.5, 20);
    arrow.lineTo(13.5, 14);
    arrow.lineTo(18.5, 14);
    arrow.closeSubpath();
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(Paper);
    p.drawPath(arrow);
}

void drawHand(QPainter& p)
{
    p.setPen(QPen(Ink, 1.2));
    p.setBrush(QColor(250, 225, 190));
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(6 + i * 3.3, 3 + (i == 0 || i == 3 ? 2 : 0), 3, 11), 1.5, 1.5);
    p.drawRoundedRect(QRectF(6, 10, 13, 11), 3, 3);
    p.drawRoundedRect(QRectF(2, 11, 6, 3), 1.5, 1.5);
}

void drawSave(QPainter& p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Accent);
    p.drawRect(QRectF(3.5, 3.5, 17, 17));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 3.5, 11, 7));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7.5, 13.5, 9, 7));
}

void draw(QPainter& p, PreviewIcon kind)
{
    switch (kind) {
    case PreviewIcon::FitPage: drawSheet(p, QRectF(6.5, 2.5, 11, 19)); break;
    case PreviewIcon::FitWidth:
        drawSheet(p, QRectF(5.5, 4.5, 13, 17));
        p.setPen(QPen(Accent, 1.5));
        p.drawLine(QPointF(1, 12), QPointF(23, 12));
        drawArrowHead(p, QPointF(23, 12), 1);
        drawArrowHead(p, QPointF(1, 12), -1);
        break;
    case PreviewIcon::SavePage: drawSave(p); break;
    case PreviewIcon::Normal: drawPointer(p); break;
    case PreviewIcon::ZoomIn:
    // Both zoom kinds share the magnifier and differ only in the sign passed on.
    case PreviewIcon::ZoomOut: drawMagnifier(p, kind == PreviewIcon::ZoomIn ? 1 : -1); break;
    case PreviewIcon::Hand: drawHand(p); break;
    }
}

QPixmap picture(PreviewIcon kind)
{
    QPixmap pixmap(24, 24);
    // A new QPixmap's content is undefined, so it is cleared to transparent before drawing and
    // only the drawn shapes show.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, kind);
    return pixmap;
}

} // namespace

QIcon previewIcon(PreviewIcon kind)
{
    return QIcon(picture(kind));
}

QCursor zoomCursor(bool zoomIn)
{
    // The hot spot (9, 9) lies at about the centre of the lens, which is drawn at (3, 3) with a
    // 13-pixel diameter, so a click acts where the lens points.
    return QCursor(picture(zoomIn ? PreviewIcon::ZoomIn : PreviewIcon::ZoomOut), 9, 9);
}

} // namespace kalvora::app
