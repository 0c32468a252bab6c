// The main window's side of the settings file: applying it at start and after the settings
// dialog, and the visual style it remembers.

#include "designer/mainwindow/MainWindow.h"

#include "designer/mainwindow/VisualStyles.h"
#include "designer/settings/ApplySettings.h"
#include "designer/settings/DesignerSettings.h"
#include "designer/settings/SettingsDialog.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QActionGroup>

namespace kalvora::app {

void TForm1::connectSettings()
{
    connect(m_actions.ayarlar, &QAction::triggered, this, &TForm1::showSettingsDialog);
    connect(m_actions.gorunum, &QActionGroup::triggered, this,
            [this](QAction* item) { chooseVisualStyle(item->text().remove(QLatin1Char('&'))); });
    ApplySettings();
    applyRememberedStyle();
}

void TForm1::ApplySettings()
{
    const DesignerSettings settings = readDesignerSettings(m_env.settingsFile, m_env.systemSettingsFile);
    applySettings(*m_view, settings);
    applyPaletteSettings(settings);
    const QSignalBlocker gridQuiet(m_actions.izgara);
    const QSignalBlocker rulerQuiet(m_actions.cetvel);
    m_actions.izgara->setChecked(settings.gridVisible);
    m_actions.cetvel->setChecked(settings.rulerVisible);
    refreshBlockPanels();
}

void TForm1::showSettingsDialog()
{
    TAYARLAR dialog(readDesignerSettings(m_env.settingsFile, m_env.systemSettingsFile), this);
    if (dialog.exec() == QDialog::Accepted)
        writeDesignerSettings(m_env.settingsFile, dialog.settings());
    ApplySettings();
}

void TForm1::chooseVisualStyle(const QString& name)
{
    applyVisualStyle(name, m_systemStyle);
    writeVisualStyle(m_env.settingsFile, name);
}

// The style of the last run, when the menu offers it; else the system's look stays.
void TForm1::applyRememberedStyle()
{
    const QString name = readDesignerSettings(m_env.settingsFile, m_env.systemSettingsFile).visualStyle;
    for (QAction* item : m_actions.gorunum->actions()) {
        if (!name.isEmpty() && item->text().remove(QLatin1Char('&')) == name) {
            item->setChecked(true);
            applyVisualStyle(name, m_systemStyle);
        }
    }
}

} // namespace kalvora::app
