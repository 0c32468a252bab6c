#pragma once

#include "designer/data/wizard/SourcePage.h"

#include <QStringList>

class QButtonGroup;
class QLineEdit;

namespace kalvora::app::wizard {

// "Dbase": "Dizin:" (read only), "Dizin Seç" (then "Ver"), the version choice, "Ver" and the
// table list; every .dbf file of the folder is a table.
class DbasePage : public SourcePage {
    Q_OBJECT
public:
    explicit DbasePage(WizardConnection& connection, QWidget* parent = nullptr);

    QLineEdit* folderBox() const { return m_folder; }
    QButtonGroup* versions() const { return m_versions; }
    bool give();

private:
    void chooseFolder();

    QLineEdit* m_folder = nullptr;
    QButtonGroup* m_versions = nullptr;
    QStringList m_versionNames;
};

// "Paradox": no reader for Paradox tables is built in, so the page says so and offers the
// text-file route.
class ParadoxPage : public QWidget {
    Q_OBJECT
public:
    explicit ParadoxPage(QWidget* parent = nullptr);

signals:
    void textRouteChosen();
};

} // namespace kalvora::app::wizard
