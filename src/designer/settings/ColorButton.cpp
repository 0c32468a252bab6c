/*
 * A push button whose icon is a swatch of the held colour, and whose click opens a colour dialog
 * titled with the caption.
 */
#include "designer/settings/ColorButton.h"

#include <QColorDialog>
#include <QPixmap>

namespace kalvora::app {

ColorButton::ColorButton(const QString& caption, QColor color, QWidget* parent)
    : QPushButton(parent), m_caption(caption)
{
    setAccessibleName(caption);
    setToolTip(caption);
    // Set before setColor, which sizes the swatch from iconSize.
    setIconSize(QSize(48, 14));
    setColor(color);
    connect(this, &QPushButton::clicked, this, &ColorButton::pick);
}

void ColorButton::setColor(const QColor& color)
{
    m_color = color;
    QPixmap swatch(iconSize());
    swatch.fill(color);
    setIcon(QIcon(swatch));
}

void ColorButton::pick()
{
    const QColor chosen = QColorDialog::getColor(m_color, this, m_caption);
    // A cancelled dialog returns an invalid colour, so the old colour stays.
    if (chosen.isValid())
        setColor(chosen);
}

} // namespace kalvora::app
