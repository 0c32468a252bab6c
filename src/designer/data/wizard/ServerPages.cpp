/*
 * Builds the two server source pages, SQL Server and PostgreSQL, on a shared form of server,
 * database, user and password boxes plus a "Getir" button and the table list. The base page checks
 * the server and database boxes and hands the string from the virtual conString() to
 * SourcePage::connectTo, which connects and fills the table list. Each subclass inserts its port
 * box, and the SQL Server page also inserts login choices, into rows of that form after the base
 * constructor has added the four boxes.
 */
#include "designer/data/wizard/ServerPages.h"

#include "designer/data/wizard/ConnectionStrings.h"
#include "designer/data/wizard/SourceErrors.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

namespace {

// Each box gets its caption as both its form label and its accessible name.
QLineEdit* addEdit(QFormLayout* form, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAccessibleName(caption);
    edit->setPlaceholderText(hint);
    form->addRow(caption, edit);
    return edit;
}

QSpinBox* newPortBox(int port, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The range covers every valid TCP port, so the box cannot produce 0 or a value above 65535.
    box->setRange(1, 65535);
    box->setValue(port);
    box->setAccessibleName(QStringLiteral("Port:"));
    return box;
}

} // namespace

ServerPage::ServerPage(const QString& name, WizardConnection& connection, QWidget* parent)
    : SourcePage(name, connection, parent)
{
    auto* layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_server = addEdit(m_form, QStringLiteral("Sunucu:"), QStringLiteral("sunucu ip veya adı"), this);
    m_database = addEdit(m_form, QStringLiteral("Veritabanı:"), QStringLiteral("vertitabanı adı"), this);
    m_user = addEdit(m_form, QStringLiteral("Kullanıcı:"), {}, this);
    m_password = addEdit(m_form, QStringLiteral("Parola:"), {}, this);
    m_password->setEchoMode(QLineEdit::Password);
    layout->addLayout(m_form);
    auto* fetchButton = new QPushButton(QStringLiteral("Getir"), this);
    fetchButton->setAccessibleName(fetchButton->text());
    layout->addWidget(fetchButton, 0, Qt::AlignLeft);
    addTableList(layout);
    connect(fetchButton, &QPushButton::clicked, this, [this] { fetch(); });
}

// The server check comes before the database check, so only one warning is shown per click. On
// either empty box the method returns false without touching the current connection.
bool ServerPage::fetch()
{
    if (m_server->text().trimmed().isEmpty()) {
        QApplication::beep();
        showWarning(this, NoServerMessage);
        return false;
    }
    if (m_database->text().trimmed().isEmpty()) {
        showWarning(this, NoDatabaseMessage);
        return false;
    }
    // connectTo shows the driver's error itself, so this caller only passes the result on.
    return connectTo(conString());
}

SqlServerPage::SqlServerPage(WizardConnection& connection, QWidget* parent)
    : ServerPage(QStringLiteral("SqlServer"), connection, parent)
{
    m_integrated = new QRadioButton(QStringLiteral("Windows Tümleşik Güvenliği Kullan"), this);
    auto* specific = new QRadioButton(QStringLiteral("Belirli Bir Kullanıcı Adı ve Parola Kullan"), this);
    m_integrated->setAccessibleName(m_integrated->text());
    specific->setAccessibleName(specific->text());
    m_integrated->setChecked(true);
    m_port = newPortBox(1433, this);
    // The base form holds Sunucu, Veritabanı, Kullanıcı and Parola at rows 0 to 3. Inserting the
    // port at row 1 and then the two radio buttons at rows 3 and 4 gives Sunucu, Port, Veritabanı,
    // the two login choices, then Kullanıcı and Parola.
    m_form->insertRow(1, QStringLiteral("Port:"), m_port);
    m_form->insertRow(3, m_integrated);
    m_form->insertRow(4, specific);
    // Both radio buttons share this page as parent, so they are mutually exclusive. The integrated
    // button's toggled signal fires whichever one the user picks.
    connect(m_integrated, &QRadioButton::toggled, this, &SqlServerPage::loginChosen);
    // The check at 136 happened before the connection was made, so the initial enabled state is
    // set by this direct call.
    loginChosen();
}

void SqlServerPage::loginChosen()
{
    const bool integrated = m_integrated->isChecked();
    m_user->setEnabled(!integrated);
    m_password->setEnabled(!integrated);
}

QString SqlServerPage::conString() const
{
    SqlServerLogin login;
    login.server = m_server->text().trimmed();
    login.port = m_port->value();
    login.database = m_database->text().trimmed();
    login.integrated = m_integrated->isChecked();
    // The user and password are passed as typed, without trimming, unlike the server and database
    // names.
    login.user = m_user->text();
    login.password = m_password->text();
    // On Linux the password stays out of the design either way: it is filed in the credential
    // store, so the wizard always connects with it.
    login.keepPassword = true;
    return sqlServerString(login);
}

PostgresPage::PostgresPage(WizardConnection& connection, QWidget* parent)
    : ServerPage(QStringLiteral("PostgreSQL"), connection, parent)
{
    m_port = newPortBox(5432, this);
    m_form->insertRow(1, QStringLiteral("Port:"), m_port);
}

QString PostgresPage::conString() const
{
    PostgresLogin login;
    login.host = m_server->text().trimmed();
    login.port = m_port->value();
    login.database = m_database->text().trimmed();
    // Unlike the SQL Server page, the user name is trimmed here, while the password is still kept
    // exactly as typed.
    login.user = m_user->text().trimmed();
    login.password = m_password->text();
    return postgresString(login);
}

} // namespace kalvora::app::wizard
