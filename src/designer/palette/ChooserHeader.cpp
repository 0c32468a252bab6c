/*
 * Paints one header panel and turns a left-button release inside it into `clicked`. Entering and
 * leaving the widget toggle the highlight flag and repaint, so paintEvent alone picks the fill and
 * text colours from that flag.
 */
#include "designer/palette/ChooserHeader.h"

#include <QMouseEvent>
#include <QPainter>

namespace kalvora::app {

namespace {

constexpr int GlyphLeft = 10;

} // namespace

Tbaslik::Tbaslik(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    // Caption's default member initializer has already run here, so the accessible name starts as
    // "MENU".
    setAccessibleName(Caption);
}

void Tbaslik::setCaption(const QString& caption)
{
    Caption = caption;
    // Callers pad captions with trailing spaces for the painted layout; the accessible name drops
    // them.
    setAccessibleName(caption.trimmed());
    update();
}

void Tbaslik::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_highlighted ? palette().highlight().color() : QColor(Qt::white));
    painter.setPen(m_highlighted ? palette().highlightedText().color() : QColor(Qt::black));
    painter.drawText(rect(), Qt::AlignCenter, Caption);
    // The glyph is centred vertically by integer division: a 16-pixel glyph in a 25-pixel header
    // goes at y = 4.
    if (!Glyph.isNull())
        painter.drawPixmap(GlyphLeft, (height() - Glyph.height()) / 2, Glyph);
}

void Tbaslik::enterEvent(QEnterEvent*)
{
    m_highlighted = true;
    update();
}

void Tbaslik::leaveEvent(QEvent*)
{
    m_highlighted = false;
    update();
}

void Tbaslik::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that is still inside the panel counts, so pressing and then dragging out of
    // it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kalvora::app
