#pragma once

#include "designer/data/wizard/SourcePage.h"

class QComboBox;
class QPlainTextEdit;

namespace kalvora::app::wizard {

// "Oledb" and "Access2" (ODBC): "Oluşan Bağlantı" shows the string (without its password),
// "Ayarla" edits it in the data-link dialog and then does "Ver", which connects and lists the
// tables. The ODBC page starts from the ODBC string and offers unixODBC's data source names.
class LinkPage : public SourcePage {
    Q_OBJECT
public:
    LinkPage(const QString& name, WizardConnection& connection, bool odbc, QWidget* parent = nullptr);

    QPlainTextEdit* memo() const { return m_memo; }
    QComboBox* dsnBox() const { return m_dsn; }
    void setConString(const QString& conString);
    bool give(bool quiet = false);

private:
    void adjust();

    QPlainTextEdit* m_memo = nullptr;
    QComboBox* m_dsn = nullptr;
    QString m_conString; // with the password, never shown
};

} // namespace kalvora::app::wizard
