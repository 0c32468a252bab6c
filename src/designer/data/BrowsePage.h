#pragma once

#include "data/QueryText.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace kalvora::app {

class PagedRows;

// "Gözat": the count label, "Yenile", "En Uygun Genişlik" and the grid of the rows. The grid's
// context menu offers the filters on the field of the selected cell and "Filtreyi Kaldır".
class BrowsePage final : public QWidget {
    Q_OBJECT
public:
    explicit BrowsePage(PagedRows& rows, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    QLabel* countLabel() const { return m_count; }
    // The count after `prefix`, or "sayılıyor…" until the rows are counted; then, when there
    // are fewer than `fitLimit` rows, the columns are fitted.
    void showCount(const QString& prefix, qint64 fitLimit = 0);
    // Every column as wide as the larger of its field name and its widest trimmed text, plus 10
    // pixels; reads the rows block by block.
    void fitColumns();
    // The context menu's entries for the selected cell; its filter entries ask through `filter`.
    void showMenuAt(const QPoint& position);

signals:
    void refresh();
    void filter(const QString& field, data::FilterOperator op, const QVariant& value);
    void removeFilter();

private:
    void counted();

    PagedRows& m_rows;
    QString m_prefix;
    qint64 m_fitLimit = 0;
    QLabel* m_count;
    QTableView* m_grid;
};

} // namespace kalvora::app
