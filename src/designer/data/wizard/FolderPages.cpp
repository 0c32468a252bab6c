/*
 * Builds the pages for sources whose tables are files in one folder. FolderPage holds the folder
 * and a version choice; give combines them with folderString and passes the result to connectTo.
 * Choosing a folder calls give straight away. DbasePage and ParadoxPage only supply a name,
 * captions and version names. ParadoxPage also adds a hint and a button that emits
 * textRouteChosen, leaving the text-file route to whoever listens for it.
 */
#include "designer/data/wizard/FolderPages.h"

#include "designer/data/wizard/ConnectionStrings.h"
#include "designer/data/wizard/WizardTexts.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvora::app::wizard {

FolderPage::FolderPage(const QString& name, const QStringList& captions, const QStringList& versionNames,
                       WizardConnection& connection, QWidget* parent)
    : SourcePage(name, connection, parent), m_versionNames(versionNames)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_folder = new QLineEdit(this);
    // The box is read only, so the folder changes only through "Dizin Seç".
    m_folder->setReadOnly(true);
    m_folder->setAccessibleName(QStringLiteral("Dizin:"));
    auto* chooseButton = new QPushButton(QStringLiteral("Dizin Seç"), this);
    chooseButton->setAccessibleName(chooseButton->text());
    row->addWidget(new QLabel(QStringLiteral("Dizin:"), this));
    row->addWidget(m_folder, 1);
    row->addWidget(chooseButton);
    layout->addLayout(row);
    auto* versionRow = new QHBoxLayout;
    m_versions = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* choice = new QRadioButton(captions[i], this);
        choice->setAccessibleName(captions[i]);
        // The first version starts checked. Each button's id is its index, which give uses to pick
        // from m_versionNames.
        choice->setChecked(i == 0);
        m_versions->addButton(choice, i);
        versionRow->addWidget(choice);
    }
    auto* giveButton = new QPushButton(QStringLiteral("Ver"), this);
    giveButton->setAccessibleName(giveButton->text());
    versionRow->addStretch();
    versionRow->addWidget(giveButton);
    layout->addLayout(versionRow);
    addTableList(layout);
    connect(chooseButton, &QPushButton::clicked, this, &FolderPage::chooseFolder);
    connect(giveButton, &QPushButton::clicked, this, &FolderPage::give);
}

bool FolderPage::give()
{
    // checkedId is -1 when no button is checked, and std::max turns that into the first version.
    // With "dBase IV" checked, id 1 selects "DBASE IV".
    const int version = std::max(0, m_versions->checkedId());
    return connectTo(folderString(m_folder->text(), m_versionNames[version]));
}

void FolderPage::chooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Dizinini Seçiniz:"), m_folder->text());
    if (folder.isEmpty())
        return;
    m_folder->setText(folder);
    give();
}

DbasePage::DbasePage(WizardConnection& connection, QWidget* parent)
    : FolderPage(QStringLiteral("Dbase"), {QStringLiteral("dBASE III"), QStringLiteral("dBase IV")},
                 {QStringLiteral("DBASE III"), QStringLiteral("DBASE IV")}, connection, parent)
{}

ParadoxPage::ParadoxPage(WizardConnection& connection, QWidget* parent)
    : FolderPage(QStringLiteral("Paradox"), {QStringLiteral("Paradox 5.x"), QStringLiteral("Paradox 7.x")},
                 {QStringLiteral("Paradox 5.x"), QStringLiteral("Paradox 7.x")}, connection, parent)
{
    auto* hint = new QLabel(QString::fromUtf16(ParadoxTextRouteHint), this);
    hint->setWordWrap(true);
    hint->setAccessibleName(hint->text());
    auto* textRoute = new QPushButton(QStringLiteral("Yazı Dosyası ile Bağlan"), this);
    textRoute->setAccessibleName(textRoute->text());
    // layout() is the QVBoxLayout made in FolderPage's constructor, so the cast holds. The hint
    // and the button go below the table list.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addWidget(hint);
    column->addWidget(textRoute, 0, Qt::AlignLeft);
    // The page only emits the signal and does not change its own connection.
    connect(textRoute, &QPushButton::clicked, this, &ParadoxPage::textRouteChosen);
}

} // namespace kalvora::app::wizard
