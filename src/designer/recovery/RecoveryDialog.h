#pragma once

#include "designer/recovery/RecoveredDesigns.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace kalvora::app {

// "Kurtarılan tasarımlar": the recovery files found at start, one row each (name, time, original
// path, and the reader's message for a file that cannot be read). "Geri Yükle" ends the dialog
// with the chosen row, "Sil" deletes the chosen file at once, "Daha Sonra" keeps them all for the
// next start.
class RecoveryDialog : public QDialog {
    Q_OBJECT
public:
    RecoveryDialog(std::vector<RecoveredDesign>& designs, QWidget* parent = nullptr);

    // The index in the list of the design to restore; -1 when none was chosen.
    int chosen() const { return m_chosen; }

private:
    void fillRows();
    void refreshButtons();
    void restoreCurrent();
    void deleteCurrent();

    std::vector<RecoveredDesign>& m_designs;
    QTreeWidget* m_list;
    QPushButton* m_restore;
    QPushButton* m_delete;
    int m_chosen = -1;
};

// Shows the dialog; the index of the design to restore, -1 for none. Rows the user deleted are
// gone from `designs` and from the disk.
int askRecovery(QWidget* parent, std::vector<RecoveredDesign>& designs);

} // namespace kalvora::app
