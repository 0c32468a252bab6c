/*
 * Draws a sheet with its grid of label cells and lets a left click choose the start cell. Setters
 * route through assign, which stores a changed value and schedules a repaint. paintEvent lays the
 * grid out afresh for the current size, keeps that layout for paintedLayout, and fills the start
 * cell with the selection colour. mousePressEvent hit-tests a freshly computed layout, updates the
 * start cell and emits startCellClicked.
 */
#include "surface/sheet/SheetPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace kalvora::surface {

TSayfaOzellikleri::TSayfaOzellikleri(QWidget* parent) : QWidget(parent)
{
    resize(sizeHint());
}

void TSayfaOzellikleri::setBaslangicSatir(int v)
{
    // The raw value is compared first, then the clamped one is assigned. assign repaints only if
    // the clamped value actually differs.
    if (v != m_start.row)
        assign(m_start.row, acceptedStart(v, m_grid.Satir));
}

void TSayfaOzellikleri::setBaslangicSutun(int v)
{
    if (v != m_start.column)
        assign(m_start.column, acceptedStart(v, m_grid.Sutun));
}

void TSayfaOzellikleri::setYon(TSayfaYon v)
{
    if (v == m_yon)
        return;
    // The control turns together with the grid, so the turned sheet keeps the same scale.
    resize(height(), width());
    m_grid = turned(m_grid);
    // Rows and columns are exchanged, so the old start cell could lie outside the new counts.
    m_start = GridCell{};
    m_yon = v;
    update();
}

void TSayfaOzellikleri::paintEvent(QPaintEvent*)
{
    // The layout is recomputed on every paint so that it follows resizes.
    m_layout = layoutSheet(m_grid, size());
    QPainter painter(this);
    painter.setPen(QPen(m_sayfaCerceve, 1));
    painter.setBrush(m_zemin);
    if (!m_layout.sheet.isEmpty())
        painter.drawRect(m_layout.sheet.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(m_etiketCerceve, 1));
    for (std::size_t k = 0; k < m_layout.cells.size(); ++k) {
        // This is the row-major index of the start cell. For example, row 2, column 1 with 2
        // columns gives k = 2. A start beyond the laid-out cells fills none.
        const bool start = int(k) == (m_start.row - 1) * m_layout.columns + (m_start.column - 1);
        painter.setBrush(start ? m_secim : m_zemin);
        paintCell(painter, m_layout.cells[k]);
    }
}

// Outlines lie on a rectangle's left and top edges and just inside its right and bottom ones.
void TSayfaOzellikleri::paintCell(QPainter& painter, const QRect& cell) const
{
    const QRect r = cell.adjusted(0, 0, -1, -1);
    switch (m_tipi) {
    case TSekilType::stDaire: painter.drawEllipse(r); break;
    case TSekilType::stDikdortgen: painter.drawRect(r); break;
    // m_kose / 2 is the corner radius on each axis, so the default 5 gives 2.5 pixels.
    case TSekilType::stKoseli: painter.drawRoundedRect(r, m_kose / 2.0, m_kose / 2.0); break;
    }
}

void TSayfaOzellikleri::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The same cells as the last paint, also when a setter's repaint is still pending.
    const std::optional<GridCell> cell = cellAt(layoutSheet(m_grid, size()), event->position().toPoint());
    if (!cell)
        return;
    // A repaint happens only on a change, but the signal goes out on every click on a cell,
    // including the current one.
    if (*cell != m_start) {
        m_start = *cell;
        update();
    }
    emit startCellClicked(cell->row, cell->column);
}

} // namespace kalvora::surface
