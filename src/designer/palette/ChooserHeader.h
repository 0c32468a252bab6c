#pragma once

#include <QPixmap>
#include <QWidget>

namespace kalvora::app {

// Tbaslik: a header panel of the field-drop chooser. It fills its area with its colour, centres
// its caption and draws its glyph at x = 10; under the mouse it takes the highlight colours.
// A click reports `clicked`.
class Tbaslik final : public QWidget {
    Q_OBJECT
public:
    explicit Tbaslik(QWidget* parent = nullptr);

    QString Caption = QStringLiteral("MENU");
    QPixmap Glyph;

    void setCaption(const QString& caption);
    bool highlighted() const { return m_highlighted; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_highlighted = false;
};

} // namespace kalvora::app
