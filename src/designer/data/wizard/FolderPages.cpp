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

DbasePage::DbasePage(WizardConnection& connection, QWidget* parent)
    : SourcePage(QStringLiteral("Dbase"), connection, parent), m_versionNames{QStringLiteral("DBASE III"),
                                                                              QStringLiteral("DBASE IV")}
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_folder = new QLineEdit(this);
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
    const QStringList captions{QStringLiteral("dBASE III"), QStringLiteral("dBase IV")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* choice = new QRadioButton(captions[i], this);
        choice->setAccessibleName(captions[i]);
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
    connect(chooseButton, &QPushButton::clicked, this, &DbasePage::chooseFolder);
    connect(giveButton, &QPushButton::clicked, this, &DbasePage::give);
}

bool DbasePage::give()
{
    const int version = std::max(0, m_versions->checkedId());
    return connectTo(folderString(m_folder->text(), m_versionNames[version]));
}

void DbasePage::chooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Dizinini Seçiniz:"), m_folder->text());
    if (folder.isEmpty())
        return;
    m_folder->setText(folder);
    give();
}

ParadoxPage::ParadoxPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Paradox"));
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(QString::fromUtf16(ParadoxUnavailableMessage), this);
    message->setWordWrap(true);
    message->setAccessibleName(message->text());
    auto* textRoute = new QPushButton(QStringLiteral("Yazı Dosyası ile Bağlan"), this);
    textRoute->setAccessibleName(textRoute->text());
    layout->addWidget(message);
    layout->addWidget(textRoute, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(textRoute, &QPushButton::clicked, this, &ParadoxPage::textRouteChosen);
}

} // namespace kalvora::app::wizard
