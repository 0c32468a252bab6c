/*
 * Shows the recovered designs in a four-column list and lets the user restore one, delete any, or
 * leave. The dialog edits the caller's vector directly: deleting a row removes its files and its
 * element, then rebuilds the list. The chosen index therefore refers to the vector as it stands
 * after deletions. Restore is enabled only for a readable row. askRecovery runs the dialog modally
 * and returns that index, or -1.
 */
#include "designer/recovery/RecoveryDialog.h"

#include "designer/recovery/RecoveryTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kalvora::app {

namespace {

QPushButton* button(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setAccessibleName(caption);
    return b;
}

QStringList rowTexts(const RecoveredDesign& design)
{
    // The columns are the name, the time of the last write, the original path or the never-saved
    // note, and the reader's message, which is filled only for an unreadable design.
    return {design.name(), design.written.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
            design.originalPath.isEmpty() ? texts::RecoveryNeverSaved : design.originalPath,
            design.readable() ? QString() : texts::RecoveryUnreadable.arg(design.error)};
}

} // namespace

RecoveryDialog::RecoveryDialog(std::vector<RecoveredDesign>& designs, QWidget* parent)
    : QDialog(parent), m_designs(designs), m_list(new QTreeWidget(this)),
      m_restore(button(texts::RecoveryRestore, this)), m_delete(button(texts::RecoveryDelete, this))
{
    setWindowTitle(texts::RecoveryCaption);
    resize(760, 300);
    m_list->setHeaderLabels({texts::RecoveryName, texts::RecoveryTime, texts::RecoveryOrigin, texts::RecoveryState});
    m_list->setAccessibleName(texts::RecoveryCaption);
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fillRows();

    QPushButton* later = button(texts::RecoveryLater, this);
    m_restore->setDefault(true);
    connect(m_restore, &QPushButton::clicked, this, &RecoveryDialog::restoreCurrent);
    connect(m_delete, &QPushButton::clicked, this, &RecoveryDialog::deleteCurrent);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RecoveryDialog::refreshButtons);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &RecoveryDialog::restoreCurrent);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_restore, m_delete, later})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts::RecoveryIntro, this));
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    // The buttons are set for the row that fillRows made current, since currentItemChanged was
    // connected only after that call.
    refreshButtons();
}

void RecoveryDialog::fillRows()
{
    m_list->clear();
    for (const RecoveredDesign& design : m_designs) {
        auto* row = new QTreeWidgetItem(rowTexts(design));
        // The reader's whole message, however narrow the column.
        row->setToolTip(3, row->text(3));
        m_list->addTopLevelItem(row);
    }
    // The first row becomes current. With an empty vector, topLevelItem(0) is null and no row is
    // current.
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

void RecoveryDialog::refreshButtons()
{
    const int row = m_list->currentIndex().row();
    // With no current item the row is -1, so both buttons turn off.
    const bool any = row >= 0 && row < int(m_designs.size());
    m_delete->setEnabled(any);
    m_restore->setEnabled(any && m_designs[std::size_t(row)].readable());
}

void RecoveryDialog::restoreCurrent()
{
    // A double-click on an unreadable row also lands here, so the button's enabled state is the
    // guard.
    if (!m_restore->isEnabled())
        return;
    // Rows are added in vector order, so the row index is the design's index in the vector.
    m_chosen = m_list->currentIndex().row();
    accept();
}

void RecoveryDialog::deleteCurrent()
{
    const int row = m_list->currentIndex().row();
    if (row < 0 || row >= int(m_designs.size()))
        return;
    deleteRecovered(m_designs[std::size_t(row)]);
    m_designs.erase(m_designs.begin() + row);
    // Deleting the last entry closes the dialog as rejected, and chosen stays -1.
    if (m_designs.empty()) {
        reject();
        return;
    }
    fillRows();
    refreshButtons();
}

int askRecovery(QWidget* parent, std::vector<RecoveredDesign>& designs)
{
    RecoveryDialog dialog(designs, parent);
    dialog.exec();
    // exec() blocks until Restore, Later or a close. The result is -1 unless restoreCurrent
    // accepted the dialog.
    return dialog.chosen();
}

} // namespace kalvora::app
