// The main window's side of the palettes: the dock at the left, the chooser of a dropped field,
// and the dock's width and visibility from the settings file.

#include "designer/data/FieldTree.h"
#include "designer/mainwindow/MainWindow.h"
#include "designer/palette/FieldDropChooser.h"
#include "designer/palette/PaletteDock.h"
#include "designer/settings/DesignerSettings.h"
#include "surface/BlockEditor.h"

namespace kalvora::app {

void TForm1::connectPalette()
{
    m_palette = new PaletteDock(*m_view, *m_fieldTree, *this);
    m_view->OnChooseFieldDrop = [this](const QPoint& topLeft) { return chooseFieldDrop(this, topLeft); };
    connect(m_palette, &PaletteDock::widthMoved, this,
            [this](int width) { writePaletteWidth(m_env.settingsFile, width); });
    applyPaletteSettings(readDesignerSettings(m_env.settingsFile, m_env.systemSettingsFile));
}

void TForm1::applyPaletteSettings(const DesignerSettings& settings)
{
    if (!m_palette)
        return; // the settings are applied once before the palettes exist
    m_palette->setVisible(settings.paletteVisible);
    resizeDocks({m_palette}, {settings.paletteWidth}, Qt::Horizontal);
}

} // namespace kalvora::app
