/*
 * Shows the wizard connection's rows in a read-only grid, with a record-count label and two
 * buttons above it. The grid shows the connection's own model, so whatever the connection loads
 * appears here without this page copying any rows. refresh reads the count into the label, reload
 * reopens an open connection and then refreshes, and fitColumns widens the columns to their
 * contents.
 */
#include "designer/data/wizard/DataPage.h"

#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/WizardConnection.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

DataPage::DataPage(WizardConnection& connection, QWidget* parent) : QWidget(parent), m_connection(connection)
{
    // The object name lets findChild-based lookups, such as the wizard's page template, find this
    // page.
    setObjectName(QStringLiteral("Datalar"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_count = new QLabel(QString::fromUtf16(NoRecordsCaption), this);
    m_count->setAccessibleName(QStringLiteral("Toplam Kayıt Sayısı"));
    auto* reloadButton = new QPushButton(QStringLiteral("Yenile"), this);
    auto* fitButton = new QPushButton(QStringLiteral("En Uygun Genişlik"), this);
    reloadButton->setAccessibleName(reloadButton->text());
    fitButton->setAccessibleName(fitButton->text());
    row->addWidget(m_count, 1);
    row->addWidget(reloadButton);
    row->addWidget(fitButton);
    layout->addLayout(row);
    m_grid = new QTableView(this);
    m_grid->setAccessibleName(QStringLiteral("Datalar"));
    m_grid->setModel(&connection.model());
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid, 1);
    connect(reloadButton, &QPushButton::clicked, this, &DataPage::reload);
    connect(fitButton, &QPushButton::clicked, this, &DataPage::fitColumns);
}

void DataPage::refresh()
{
    const qint64 count = m_connection.recordCount();
    // A negative count means there is no open data set and shows NoRecordsCaption; a count of 42
    // shows RecordCountCaption followed by "42".
    m_count->setText(count < 0 ? QString::fromUtf16(NoRecordsCaption)
                               : QString::fromUtf16(RecordCountCaption) + QString::number(count));
}

void DataPage::reload()
{
    QString error;
    // Only an open connection is reopened, and a failure is reported. refresh still runs, so the
    // label matches whatever is open afterwards.
    if (m_connection.isConnected() && !m_connection.reopen(&error))
        showConnectError(this, error);
    refresh();
}

void DataPage::fitColumns()
{
    m_grid->resizeColumnsToContents();
    QHeaderView* header = m_grid->horizontalHeader();
    // resizeColumnsToContents measures only the rows fetched so far; each column then gets 10 more
    // pixels.
    for (int c = 0; c < header->count(); ++c)
        header->resizeSection(c, header->sectionSize(c) + 10);
}

} // namespace kalvora::app::wizard
