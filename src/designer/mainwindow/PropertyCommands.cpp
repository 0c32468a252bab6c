// The main window's property dialogs: "Nesne Özellikleri" on the toolbar, "Özellikler" in the
// editor's context menu and a double-click on a block.

#include "designer/mainwindow/MainWindow.h"

#include "designer/properties/PropertyDialogs.h"
#include "surface/BlockEditor.h"

#include <QAction>

namespace kalvora::app {

void TForm1::connectProperties()
{
    connect(m_actions.nesneOzellikleri, &QAction::triggered, this, &TForm1::editProperties);
    connect(m_actions.ozellikler, &QAction::triggered, this, &TForm1::editProperties);
    connect(m_view, &TBlockEditor::blockDoubleClicked, this, &TForm1::editProperties);
}

void TForm1::editProperties()
{
    if (properties::editBlockProperties(*m_view, m_propertyHooks))
        refreshBlockPanels();
}

} // namespace kalvora::app
