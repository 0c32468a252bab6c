#pragma once

#include "model/document/Color.h"

#include <QColor>
#include <QToolButton>

namespace kalvora {

// What a colour button shows of a stored colour (its RGB), and a chosen colour stored with an
// opacity (the style's own, or 255).
inline QColor buttonColorOf(Argb argb)
{
    return QColor::fromRgb(QRgb(argb | 0xFF000000u));
}
inline Argb storedColorOf(const QColor& chosen, std::uint8_t alpha)
{
    return withAlpha(chosen.rgb(), alpha);
}

// A colour button: its arrow drops down the standard colours and "Diğer Renkler..." (the colour
// dialog); a click on the button itself emits `clicked`. Holds an RGB colour.
class ColorButton : public QToolButton {
    Q_OBJECT
public:
    ColorButton(const QString& caption, QWidget* parent = nullptr);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // The sixteen standard colours the drop-down offers, in its order.
    static const QList<QColor>& standardColors();
    // Offers the colour dialog on the held colour ("Diğer Renkler...").
    void chooseOther();

signals:
    // A colour was chosen from the drop-down.
    void colorChosen(const QColor& color);

private:
    void choose(const QColor& color);
    QColor m_color = Qt::black;
};

} // namespace kalvora
