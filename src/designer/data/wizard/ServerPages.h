#pragma once

#include "designer/data/wizard/SourcePage.h"

class QFormLayout;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace kalvora::app::wizard {

// The fields both server pages share: "Sunucu:", "Veritabanı:", "Kullanıcı:", "Parola:",
// "Getir" and the table list. "Getir" warns about an empty server or database name.
class ServerPage : public SourcePage {
    Q_OBJECT
public:
    ServerPage(const QString& name, WizardConnection& connection, QWidget* parent);

    QLineEdit* serverBox() const { return m_server; }
    QLineEdit* databaseBox() const { return m_database; }
    QLineEdit* userBox() const { return m_user; }
    QLineEdit* passwordBox() const { return m_password; }
    bool fetch();

protected:
    virtual QString conString() const = 0;
    QFormLayout* m_form = nullptr;
    QLineEdit* m_server = nullptr;
    QLineEdit* m_database = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};

// "SqlServer": SQL Server through FreeTDS, with its port (1433 unless told) and Windows or a
// specific user's login.
class SqlServerPage : public ServerPage {
    Q_OBJECT
public:
    SqlServerPage(WizardConnection& connection, QWidget* parent = nullptr);
    QSpinBox* portBox() const { return m_port; }

protected:
    QString conString() const override;

private:
    void loginChosen();

    QSpinBox* m_port = nullptr;
    QRadioButton* m_integrated = nullptr;
};

// "PostgreSQL": host or socket folder, port, database, user and password.
class PostgresPage : public ServerPage {
    Q_OBJECT
public:
    PostgresPage(WizardConnection& connection, QWidget* parent = nullptr);
    QSpinBox* portBox() const { return m_port; }

protected:
    QString conString() const override;

private:
    QSpinBox* m_port = nullptr;
};

} // namespace kalvora::app::wizard
