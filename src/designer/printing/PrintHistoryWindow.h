#pragma once

#include "print/log/PrintLogEntry.h"
#include "print/log/PrintLogLocation.h"

#include <QDialog>

#include <functional>
#include <vector>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

namespace kalvora::app {

// "Baskı Geçmişi": the runs of the print log, filtered by design and by day, newest last; for
// the selected run a label range (its whole run at first) and "Yeniden Yazdır", which hands the
// run and the range to `reprint` and lists the runs again afterwards.
class PrintHistoryWindow : public QDialog {
    Q_OBJECT
public:
    using ReprintRequest = std::function<void(const print::PrintLogEntry& entry, qint64 from, qint64 to)>;

    PrintHistoryWindow(print::PrintLogLocation log, ReprintRequest reprint, QWidget* parent = nullptr);

    // Reads the runs the filter lets through; a log that cannot be read is named in the window.
    void reload();

    QLineEdit* designFilter() const { return m_design; }
    QDateEdit* fromDate() const { return m_from; }
    QDateEdit* toDate() const { return m_to; }
    QTableWidget* table() const { return m_table; }
    QSpinBox* firstLabel() const { return m_first; }
    QSpinBox* lastLabel() const { return m_last; }
    QPushButton* reprintButton() const { return m_reprintButton; }
    QLabel* message() const { return m_message; }

private:
    void buildFilters();
    void buildTable();
    void buildActions();
    void showRuns();
    void selectRun();
    void reprintSelected();

    print::PrintLogLocation m_log;
    ReprintRequest m_reprint;
    std::vector<print::PrintLogEntry> m_runs;
    QVBoxLayout* m_column;
    QLineEdit* m_design;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QTableWidget* m_table;
    QSpinBox* m_first;
    QSpinBox* m_last;
    QPushButton* m_reprintButton;
    QLabel* m_message;
};

} // namespace kalvora::app
