/*
 * Draws the start screen's tile pictures and the program's picture into square, transparent
 * pixmaps, and turns a COLORREF value into a QColor. tileGlyph sets one white antialiased pen and
 * hands the painter to the drawing helper for the chosen glyph. Each helper measures in fractions
 * of the side `s`, so every picture scales with the size asked for.
 */
#include "designer/mainwindow/TileGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace kalvora::app {

QColor fromColorRef(unsigned value)
{
    // The low byte is red, the next green and the third blue, so 0x0000FF gives pure red; any bits
    // above the third byte are dropped.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

namespace {

void drawPage(QPainter& p, int s)
{
    p.drawRect(QRectF(s * 0.25, s * 0.12, s * 0.5, s * 0.76));
    p.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.64));
    p.drawLine(QPointF(s * 0.36, s * 0.5), QPointF(s * 0.64, s * 0.5));
}

void drawFolder(QPainter& p, int s)
{
    QPainterPath path;
    path.moveTo(s * 0.12, s * 0.25);
    path.lineTo(s * 0.4, s * 0.25);
    path.lineTo(s * 0.48, s * 0.33);
    path.lineTo(s * 0.88, s * 0.33);
    path.lineTo(s * 0.88, s * 0.8);
    path.lineTo(s * 0.12, s * 0.8);
    path.closeSubpath();
    p.drawPath(path);
}

void drawPlay(QPainter& p, int s)
{
    p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
    // The triangle points right and is centred on the circle; the brush turns white only after the
    // circle is drawn, so only the triangle is filled.
    const QPointF triangle[] = {{s * 0.42, s * 0.33}, {s * 0.68, s * 0.5}, {s * 0.42, s * 0.67}};
    p.setBrush(Qt::white);
    p.drawPolygon(triangle, 3);
}

void drawQuestion(QPainter& p, int s)
{
    p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(s * 0.5));
    p.setFont(font);
    p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QPixmap tileGlyph(TileGlyph glyph, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen width is a sixteenth of the side but never under 2 pixels: a size of 48 gives 3, and
    // 16 gives 2.
    p.setPen(QPen(Qt::white, qMax(2, size / 16)));
    switch (glyph) {
    case TileGlyph::NewDesign: drawPage(p, size); break;
    case TileGlyph::Open: drawFolder(p, size); break;
    case TileGlyph::Tutorial: drawPlay(p, size); break;
    case TileGlyph::Help: drawQuestion(p, size); break;
    }
    return pixmap;
}

QPixmap productPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    // The SVG resource is rendered over the whole pixmap; if it cannot be loaded, the pixmap stays
    // transparent.
    QSvgRenderer renderer(QStringLiteral(":/kalvora/kalvora.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace kalvora::app
