#pragma once

#include "designer/data/wizard/SourcePage.h"

#include <QStringList>

class QButtonGroup;
class QLineEdit;

namespace kalvora::app::wizard {

// A folder of tables: "Dizin:" (read only), "Dizin Seç" (then "Ver"), the version choice, "Ver"
// and the table list. `captions` are the captions of the version choice, `versionNames` what
// each writes into the connection string.
class FolderPage : public SourcePage {
    Q_OBJECT
public:
    FolderPage(const QString& name, const QStringList& captions, const QStringList& versionNames,
               WizardConnection& connection, QWidget* parent);

    QLineEdit* folderBox() const { return m_folder; }
    QButtonGroup* versions() const { return m_versions; }
    bool give();

private:
    void chooseFolder();

    QLineEdit* m_folder = nullptr;
    QButtonGroup* m_versions = nullptr;
    QStringList m_versionNames;
};

// "Dbase": every .dbf file of the folder is a table.
class DbasePage : public FolderPage {
    Q_OBJECT
public:
    explicit DbasePage(WizardConnection& connection, QWidget* parent = nullptr);
};

// "Paradox": every .db file of the folder is a table; a hint and "Yazı Dosyası ile Bağlan" offer
// the text-file route for a table that cannot be read.
class ParadoxPage : public FolderPage {
    Q_OBJECT
public:
    explicit ParadoxPage(WizardConnection& connection, QWidget* parent = nullptr);

signals:
    void textRouteChosen();
};

} // namespace kalvora::app::wizard
