#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace kalvora::app {

// The hover colour of a tile: each of red, green and blue c becomes c - c/255 x 100, rounded and
// kept within 0 to 255.
QColor darkenedTileColor(const QColor& color);

// A flat tile button of the start screen: a filled rectangle in the tile colour with a picture at
// the top and the caption at the bottom left; framed and darkened while the mouse is over it.
class TMetroTus : public QAbstractButton {
    Q_OBJECT
public:
    explicit TMetroTus(QWidget* parent = nullptr);

    QPixmap Resim;
    QColor Renk = QColor(Qt::gray);
    QColor CerCeveRenk = QColor(0x80, 0x80, 0x80);
    int CerCeveKalinlik = 1;
    int YaziSol = 5;
    int YaziAlt = 5;
    int ResimUst = 5;
    QString Yol;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hover = false;
};

} // namespace kalvora::app
