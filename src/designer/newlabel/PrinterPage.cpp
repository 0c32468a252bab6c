/*
 * Builds the wizard's printer page, a captioned list of printer names with an "Özellikleri" button
 * below it. The list's current row is the selected printer, and fill rebuilds the whole list each
 * time before picking a row.
 */
#include "designer/newlabel/PrinterPage.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvora::app {

PrinterPage::PrinterPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Iki"));
    auto* caption = new QLabel(QStringLiteral("Yazıcılar:"), this);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(QStringLiteral("Yazıcılar:"));
    caption->setBuddy(m_list);
    m_properties = new QPushButton(QStringLiteral("Özellikleri"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_properties, 0, Qt::AlignRight);
}

QString PrinterPage::selectedPrinter() const
{
    const QListWidgetItem* item = m_list->currentItem();
    // With no current row, as after filling an empty list, the selected printer is an empty
    // string.
    return item ? item->text() : QString();
}

void PrinterPage::fill(const QStringList& printers, const QString& preferred)
{
    m_list->clear();
    m_list->addItems(printers);
    if (printers.isEmpty())
        return;
    // For example, printers {"A","B"} with preferred "C": indexOf gives -1, so row 0 ("A") is
    // selected.
    const qsizetype index = printers.indexOf(preferred);
    m_list->setCurrentRow(index < 0 ? 0 : int(index));
}

} // namespace kalvora::app
