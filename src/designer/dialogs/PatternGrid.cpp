/*
 * Draws every hatch pattern as a sample cell in a fixed grid and lets a click pick one. cellRect
 * is the single source of cell geometry, used by painting, hit testing and the size hint alike.
 * setPattern and setColors store their values and repaint.
 */
#include "designer/dialogs/PatternGrid.h"

#include "model/document/HatchPatterns.h"

#include <QMouseEvent>
#include <QPainter>

namespace kalvora::dialogs {

namespace {

constexpr int CellWidth = 34;
constexpr int CellHeight = 26;
constexpr int Gap = 4;
const QColor SkyBlue(0xA6, 0xCA, 0xF0);

} // namespace

PatternGrid::PatternGrid(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Desen"));
    setFocusPolicy(Qt::ClickFocus);
}

void PatternGrid::setPattern(int pattern)
{
    // Out-of-range values are pulled to the nearest valid index; for example, -3 becomes 0.
    m_pattern = std::clamp(pattern, 0, FillPatternCount - 1);
    update();
}

void PatternGrid::setColors(const QColor& fore, const QColor& back)
{
    m_fore = fore;
    m_back = back;
    update();
}

QRect PatternGrid::cellRect(int pattern) const
{
    const int column = pattern % Columns;
    const int row = pattern / Columns;
    // For pattern 10 with 9 columns, the column is 1 and the row is 1, giving a 34x26 cell at x =
    // 4 + 38 = 42 and y = 4 + 30 = 34.
    return {Gap + column * (CellWidth + Gap), Gap + row * (CellHeight + Gap), CellWidth, CellHeight};
}

QSize PatternGrid::sizeHint() const
{
    // The pattern count is rounded up to whole rows and the last cell of the last row is taken, so
    // a partly filled row still gets full width; the hint is that cell's far edge plus one gap.
    const QRect last = cellRect(Columns * ((FillPatternCount + Columns - 1) / Columns) - 1);
    return {last.right() + 1 + Gap, last.bottom() + 1 + Gap};
}

void PatternGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int pattern = 0; pattern < FillPatternCount; ++pattern) {
        const QRect cell = cellRect(pattern);
        // Setting the brush origin at each cell's corner makes every sample start its hatch at the
        // same phase.
        painter.setBrushOrigin(cell.topLeft());
        painter.fillRect(cell, hatchBrush(FillPatternType(pattern), m_fore.rgba(), m_back.rgba()));
        painter.setPen(Qt::gray);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The selection frame is drawn after all the cells so that it sits on top of them.
    painter.setPen(QPen(SkyBlue, 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cellRect(m_pattern));
}

void PatternGrid::mousePressEvent(QMouseEvent* event)
{
    for (int pattern = 0; pattern < FillPatternCount; ++pattern) {
        // A click in a gap between cells matches no cell and changes nothing.
        if (cellRect(pattern).contains(event->position().toPoint())) {
            setPattern(pattern);
            return;
        }
    }
}

} // namespace kalvora::dialogs
