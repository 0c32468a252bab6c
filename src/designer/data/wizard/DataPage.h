#pragma once

#include <QWidget>

class QLabel;
class QTableView;

namespace kalvora::app::wizard {

class WizardConnection;

// "Datalar": "Toplam Kayıt Sayısı: " with the record count, "Yenile" (close and reopen),
// "En Uygun Genişlik" and the grid, which fetches rows as it scrolls.
class DataPage : public QWidget {
    Q_OBJECT
public:
    DataPage(WizardConnection& connection, QWidget* parent = nullptr);

    QLabel* countLabel() const { return m_count; }
    QTableView* grid() const { return m_grid; }
    // Shows the count of the open data set (or "Data Yok..").
    void refresh();
    void reload();
    // Fits every column to its name and the rows fetched so far, plus 10 pixels.
    void fitColumns();

private:
    WizardConnection& m_connection;
    QLabel* m_count = nullptr;
    QTableView* m_grid = nullptr;
};

} // namespace kalvora::app::wizard
