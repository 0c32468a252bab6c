/*
 * Builds pages whose connection string is made in the data-link dialog or from an ODBC data source
 * name. LinkPage keeps the full string, password included, in m_conString and shows it without the
 * password. setConString is the one path that updates both, and give connects with the kept
 * string.
 */
#include "designer/data/wizard/LinkPages.h"

#include "designer/data/wizard/ConnectionStrings.h"
#include "designer/data/wizard/OdbcSources.h"
#include "designer/data/wizard/PromptDataLink.h"
#include "script/ConnectionPassword.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

LinkPage::LinkPage(const QString& name, WizardConnection& connection, bool odbc, QWidget* parent)
    : SourcePage(name, connection, parent)
{
    auto* layout = new QVBoxLayout(this);
    if (odbc) {
        m_dsn = new QComboBox(this);
        m_dsn->setAccessibleName(QStringLiteral("Veri Kaynağı Adı (DSN):"));
        m_dsn->addItems(odbcDataSources());
        // Index -1 leaves no DSN chosen, so a name is used only after someone picks it.
        m_dsn->setCurrentIndex(-1);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Veri Kaynağı Adı (DSN):"), this));
        row->addWidget(m_dsn, 1);
        layout->addLayout(row);
        // textActivated fires on a user's pick, not on setCurrentIndex. The string is replaced
        // with the DSN's string and connected, with errors shown.
        connect(m_dsn, &QComboBox::textActivated, this, [this](const QString& dsn) {
            setConString(odbcString(dsn));
            give();
        });
    }
    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    m_memo->setAccessibleName(QStringLiteral("Oluşan Bağlantı"));
    m_memo->setMaximumHeight(90);
    layout->addWidget(new QLabel(QStringLiteral("Oluşan Bağlantı"), this));
    layout->addWidget(m_memo);
    auto* buttons = new QHBoxLayout;
    auto* adjustButton = new QPushButton(QStringLiteral("Ayarla"), this);
    auto* giveButton = new QPushButton(QStringLiteral("Ver"), this);
    adjustButton->setAccessibleName(adjustButton->text());
    giveButton->setAccessibleName(giveButton->text());
    buttons->addWidget(adjustButton);
    buttons->addWidget(giveButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    addTableList(layout);
    if (odbc)
        setConString(odbcStartString());
    connect(adjustButton, &QPushButton::clicked, this, &LinkPage::adjust);
    // A lambda keeps clicked's checked flag from becoming give's quiet argument.
    connect(giveButton, &QPushButton::clicked, this, [this] { give(); });
}

void LinkPage::setConString(const QString& conString)
{
    m_conString = conString;
    m_memo->setPlainText(script::splitPassword(conString).withoutPassword);
}

bool LinkPage::give(bool quiet)
{
    return connectTo(m_conString, quiet);
}

void LinkPage::adjust()
{
    // Cancelling keeps the current string. An accepted string is stored and connected without
    // showing errors.
    const std::optional<QString> edited = PromptDataLink(this, m_conString);
    if (!edited)
        return;
    setConString(*edited);
    give(true);
}

} // namespace kalvora::app::wizard
