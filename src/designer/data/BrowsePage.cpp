/*
 * Shows the rows of a PagedRows model in a read-only grid, with a count label and "refresh" and
 * "fit" buttons. The page does not run queries itself: refresh, filter and removeFilter are
 * signals the owner answers by running a statement. The owner then calls showCount, which either
 * shows the known count at once or waits for the model's counted signal. A fit limit set there is
 * used only once, by the next count.
 */
#include "designer/data/BrowsePage.h"

#include "data/DataSet.h"
#include "designer/data/DataTexts.h"
#include "designer/data/PagedRows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kalvora::app {

BrowsePage::BrowsePage(PagedRows& rows, QWidget* parent)
    : QWidget(parent), m_rows(rows), m_count(new QLabel(datatexts::NoRowsListed)), m_grid(new QTableView)
{
    m_grid->setModel(&m_rows);
    m_grid->setAccessibleName(datatexts::BrowsePage);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Every row gets a fixed height of the font height plus 6 pixels, whatever its content.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_count->setAccessibleName(datatexts::ListedRows.trimmed());

    auto* refresh = new QPushButton(datatexts::Refresh);
    auto* fit = new QPushButton(datatexts::FitColumns);
    refresh->setAccessibleName(datatexts::Refresh);
    fit->setAccessibleName(datatexts::FitColumns);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_count, 1);
    bar->addWidget(refresh);
    bar->addWidget(fit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_grid);

    connect(refresh, &QPushButton::clicked, this, &BrowsePage::refresh);
    connect(fit, &QPushButton::clicked, this, &BrowsePage::fitColumns);
    connect(m_grid, &QWidget::customContextMenuRequested, this, &BrowsePage::showMenuAt);
    connect(&m_rows, &PagedRows::counted, this, &BrowsePage::counted);
}

void BrowsePage::showCount(const QString& prefix, qint64 fitLimit)
{
    m_prefix = prefix;
    m_fitLimit = fitLimit;
    // A negative knownCount means the count is still pending, and counted() will run when the
    // model emits counted.
    if (m_rows.knownCount() >= 0)
        counted();
    else
        m_count->setText(prefix + datatexts::Counting);
}

void BrowsePage::counted()
{
    const qint64 count = m_rows.knownCount();
    // With no columns there is no statement result, so the label says no rows are listed rather
    // than "prefix0".
    m_count->setText(m_rows.columnCount() == 0 ? datatexts::NoRowsListed : m_prefix + QString::number(count));
    if (m_rows.columnCount() > 0 && count < m_fitLimit)
        fitColumns();
    // The limit is cleared so a later count, such as one after scrolling, does not fit the columns
    // again.
    m_fitLimit = 0;
}

void BrowsePage::fitColumns()
{
    // The header uses its own font metrics because its font can differ from the cells'.
    const QFontMetrics header = m_grid->horizontalHeader()->fontMetrics();
    const QFontMetrics cells = m_grid->fontMetrics();
    const int columns = m_rows.columnCount();
    std::vector<int> widths(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c)
        widths[std::size_t(c)] = header.horizontalAdvance(m_rows.fieldNames().value(c));
    // Every record is measured, so the cost grows with recordCount; counted() only calls this
    // below the fit limit.
    for (qint64 row = 0; row < m_rows.recordCount(); ++row)
        for (int c = 0; c < columns; ++c)
            widths[std::size_t(c)] = std::max(
                widths[std::size_t(c)], cells.horizontalAdvance(data::displayText(m_rows.value(row, c)).trimmed()));
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnWidth(c, widths[std::size_t(c)] + 10);
    m_grid->scrollToTop();
}

void BrowsePage::showMenuAt(const QPoint& position)
{
    const QModelIndex cell = m_grid->indexAt(position);
    QMenu menu(this);
    struct Entry {
        // A reference to the datatexts string, which outlives the menu.
        const QString& text;
        data::FilterOperator op;
    };
    const Entry entries[] = {{datatexts::FilterEqual, data::FilterOperator::Equal},
                             {datatexts::FilterNotEqual, data::FilterOperator::NotEqual},
                             {datatexts::FilterAtMost, data::FilterOperator::AtMost},
                             {datatexts::FilterAtLeast, data::FilterOperator::AtLeast}};
    for (const Entry& entry : entries) {
        QAction* action = menu.addAction(entry.text);
        // A click outside any cell gives an invalid index, so the filter entries show but are
        // disabled.
        action->setEnabled(cell.isValid());
        const data::FilterOperator op = entry.op;
        // The cell index is captured by value; the field name and value are read when the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, cell, op] {
            emit filter(m_rows.fieldNames().value(cell.column()), op, m_rows.value(cell.row(), cell.column()));
        });
    }
    menu.addSeparator();
    connect(menu.addAction(datatexts::RemoveFilter), &QAction::triggered, this, &BrowsePage::removeFilter);
    // exec blocks until the menu closes, and the menu on the stack then goes away with its actions
    // and connections.
    menu.exec(m_grid->viewport()->mapToGlobal(position));
}

} // namespace kalvora::app
