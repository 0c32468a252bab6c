#pragma once

#include "print/verify/VerifyProblem.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kalvora::app {

// "Barkod Doğrulama": the problems barcode verification found in a preview or a print, one row
// each with its label and record number, the block and the rule; above them what became of the
// run.
class VerifyResultPanel : public QDialog {
    Q_OBJECT
public:
    VerifyResultPanel(const QString& outcome, const std::vector<print::VerifyProblem>& problems,
                      QWidget* parent = nullptr);

    QTableWidget* problemTable() const { return m_table; }
    QPushButton* closeButton() const { return m_close; }

private:
    void fill(const std::vector<print::VerifyProblem>& problems);

    QTableWidget* m_table = nullptr;
    QPushButton* m_close = nullptr;
};

// Collects the problems of a run for the panel.
struct VerifyProblemList {
    std::vector<print::VerifyProblem> problems;
    print::VerifyHook hook()
    {
        return [this](const print::VerifyProblem& p) { problems.push_back(p); };
    }
};

} // namespace kalvora::app
