#pragma once

#include "designer/data/wizard/SourcePage.h"

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace kalvora::app::wizard {

// A page for a source in one file: "Dosya Adı:", "Gözat" (then "Al", errors not shown), "Al"
// and the table list. Serves Excel ("Excel1") and SQLite.
class FilePage : public SourcePage {
    Q_OBJECT
public:
    using Builder = std::function<QString(const QString& file)>;
    FilePage(const QString& name, WizardConnection& connection, const QString& hint, const QString& filter,
             Builder build, QWidget* parent = nullptr);

    QLineEdit* fileBox() const { return m_file; }
    // "Al": builds the string, connects, lists the tables and opens the first.
    bool take(bool quiet = false);

protected:
    virtual QString conString() const { return m_build(fileName()); }
    QString fileName() const;
    QVBoxLayout* m_layout = nullptr;

private:
    void browse();

    QLineEdit* m_file = nullptr;
    QString m_filter;
    Builder m_build;
};

// "Access1": the file, "Gerekirse Oturum Açma Bilgilerini Girin" with user name and password,
// and "Gelişmiş", which edits the string in the data-link dialog.
class AccessPage : public FilePage {
    Q_OBJECT
public:
    AccessPage(WizardConnection& connection, QWidget* parent = nullptr);

    QLineEdit* userBox() const { return m_user; }
    QLineEdit* passwordBox() const { return m_password; }

protected:
    QString conString() const override;

private:
    void advanced();

    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};

FilePage* makeExcelPage(WizardConnection& connection, QWidget* parent);
FilePage* makeSqlitePage(WizardConnection& connection, QWidget* parent);

} // namespace kalvora::app::wizard
