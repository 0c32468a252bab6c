/*
 * Builds a tool button whose arrow drops a grid of the sixteen standard colours and an action that
 * opens the colour dialog. Both routes end in `choose`, which stores the colour as RGB through
 * `setColor`, redraws the button's swatch icon and emits `colorChosen`. A click on the button face
 * only emits the inherited `clicked`, because of the split popup mode.
 */
#include "surface/pickers/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace kalvora {

namespace {

// A 16-pixel square of the colour with a one-pixel grey outline; the 15 x 15 outline reaches the
// pixmap's last row and column.
QIcon swatchIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 15, 15);
    return QIcon(pixmap);
}

} // namespace

const QList<QColor>& ColorButton::standardColors()
{
    // Built once, on first call; the list's order sets each swatch's place in the grid.
    static const QList<QColor> colors{
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
        QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
    return colors;
}

ColorButton::ColorButton(const QString& caption, QWidget* parent) : QToolButton(parent)
{
    setText(caption);
    setToolTip(caption);
    setAccessibleName(caption);
    setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(this);
    auto* grid = new QWidget(menu);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    // Eight columns: index i goes to row i / 8 and column i % 8, so the sixteen colours fill two
    // rows (red, index 9, lands at row 1, column 1).
    for (int i = 0; i < standardColors().size(); ++i) {
        const QColor c = standardColors()[i];
        auto* swatch = new QToolButton(grid);
        swatch->setIcon(swatchIcon(c));
        swatch->setAccessibleName(c.name());
        swatch->setAutoRaise(true);
        // The colour is captured by value, so each swatch keeps its own. The menu closes before
        // `choose`, so it is gone while listeners react.
        connect(swatch, &QToolButton::clicked, this, [this, menu, c] {
            menu->close();
            choose(c);
        });
        layout->addWidget(swatch, i / 8, i % 8);
    }
    auto* gridAction = new QWidgetAction(menu);
    gridAction->setDefaultWidget(grid);
    menu->addAction(gridAction);
    menu->addAction(QStringLiteral("Diğer Renkler..."), this, &ColorButton::chooseOther);
    setMenu(menu);
    // Gives the button the initial black swatch; without this it would show no icon until the
    // first `setColor`.
    setColor(m_color);
}

void ColorButton::setColor(const QColor& color)
{
    m_color = color.rgb(); // the button keeps RGB only
    setIcon(swatchIcon(m_color));
}

void ColorButton::choose(const QColor& color)
{
    setColor(color);
    const QColor chosen = m_color; // listeners may show another block's colour on this button
    emit colorChosen(chosen);
}

void ColorButton::chooseOther()
{
    // The dialog opens on the held colour with the button's caption as title; a cancel gives an
    // invalid colour, and nothing is stored or emitted.
    const QColor c = QColorDialog::getColor(m_color, this, text());
    if (c.isValid())
        choose(c);
}

} // namespace kalvora
