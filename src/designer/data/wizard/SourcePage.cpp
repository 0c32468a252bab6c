/*
 * Holds the behaviour shared by the wizard's source pages. connectTo opens a connection string in
 * the shared WizardConnection, lists its tables and opens the first one. Afterwards, picking
 * another table in the list reopens the connection's query on that table.
 */
#include "designer/data/wizard/SourcePage.h"

#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/WizardConnection.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kalvora::app::wizard {

QPushButton* namedButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // The caption is copied before removing '&', Qt's shortcut marker, so "&Gözat" is read out as
    // "Gözat" while the button keeps its shortcut.
    button->setAccessibleName(QString(caption).remove(u'&'));
    return button;
}

SourcePage::SourcePage(const QString& name, WizardConnection& connection, QWidget* parent)
    : QWidget(parent), m_connection(connection)
{
    setObjectName(name);
}

void SourcePage::addTableList(QBoxLayout* layout, const QString& caption)
{
    m_tables = new QListWidget(this);
    m_tables->setAccessibleName(caption);
    layout->addWidget(new QLabel(caption, this));
    layout->addWidget(m_tables, 1);
    connect(m_tables, &QListWidget::currentTextChanged, this, &SourcePage::tableChosen);
}

bool SourcePage::connectTo(const QString& conString, bool quiet)
{
    // While m_filling is set, the list's currentTextChanged signals from clearing, adding and
    // selecting are ignored by tableChosen. The first table is then opened once, explicitly,
    // below.
    m_filling = true;
    m_tables->clear();
    QString error;
    bool ok = m_connection.connect(conString, &error);
    if (ok) {
        m_tables->addItems(m_connection.tables());
        // A source with no tables still counts as connected and returns true, with no table
        // opened.
        if (m_tables->count() > 0) {
            m_tables->setCurrentRow(0);
            ok = m_connection.openTable(m_tables->item(0)->text(), &error);
        }
    }
    m_filling = false;
    if (!ok && !quiet)
        showConnectError(this, error);
    return ok;
}

void SourcePage::tableChosen(const QString& table)
{
    // Re-selecting the table that is already open does not rerun its query.
    if (m_filling || table.isEmpty() || table == m_connection.table())
        return;
    QString error;
    if (!m_connection.openTable(table, &error))
        showConnectError(this, error);
}

} // namespace kalvora::app::wizard
