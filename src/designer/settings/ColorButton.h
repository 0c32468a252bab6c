#pragma once

#include <QColor>
#include <QPushButton>

namespace kalvora::app {

// A button that shows a colour and lets the user pick another one.
class ColorButton : public QPushButton {
    Q_OBJECT
public:
    ColorButton(const QString& caption, QColor color, QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

private:
    void pick();

    QString m_caption;
    QColor m_color;
};

} // namespace kalvora::app
