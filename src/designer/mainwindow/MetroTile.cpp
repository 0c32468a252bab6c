/*
 * Paints a flat tile button by hand. Enter and leave events set a hover flag and repaint. While
 * hovered, the frame uses the frame colour and the fill uses the tile colour darkened by
 * darkenedTileColor. The picture is centred horizontally below a top margin and drops 5 pixels
 * while pressed. The caption is drawn in white at the bottom left, inside the margins YaziSol and
 * YaziAlt.
 */
#include "designer/mainwindow/MetroTile.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kalvora::app {

namespace {

int darkenComponent(int c)
{
    // Each channel loses up to 100 in proportion to its value, for example 200 becomes 200 - 78.4
    // = 121.6, rounded to 122, and 255 becomes 155, while 0 stays 0.
    const long value = std::lround(c - c / 255.0 * 100.0);
    return int(std::clamp(value, 0L, 255L));
}

} // namespace

QColor darkenedTileColor(const QColor& color)
{
    return QColor(darkenComponent(color.red()), darkenComponent(color.green()), darkenComponent(color.blue()));
}

TMetroTus::TMetroTus(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TMetroTus::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TMetroTus::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TMetroTus::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(m_hover ? CerCeveRenk : Renk);
    pen.setWidth(CerCeveKalinlik);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(m_hover ? darkenedTileColor(Renk) : Renk);
    // The rectangle is inset by one pixel from the left and top edges so the frame pen stays
    // inside the widget.
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 1, height() - 1)));

    if (!Resim.isNull()) {
        // The 5-pixel drop while the button is held down gives the press its visible feedback.
        const int top = ResimUst + (isDown() ? 5 : 0);
        painter.drawPixmap((width() - Resim.width()) / 2, top, Resim);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    // The caption's line box ends YaziAlt pixels above the bottom edge.
    const int top = height() - metrics.height() - YaziAlt;
    painter.drawText(QRect(YaziSol, top, width() - YaziSol, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text());
}

} // namespace kalvora::app
