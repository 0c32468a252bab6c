// The main window's property dialogs: "Nesne Özellikleri" on the toolbar, "Özellikler" in the
// editor's context menu and a double-click on a block.

#include "designer/mainwindow/MainWindow.h"

#include "designer/formula/FormatDialog.h"
#include "designer/formula/FormulaBuilder.h"
#include "designer/properties/PropertyDialogs.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QFileInfo>

namespace kalvora::app {

void TForm1::connectProperties()
{
    connect(m_actions.nesneOzellikleri, &QAction::triggered, this, &TForm1::editProperties);
    connect(m_actions.ozellikler, &QAction::triggered, this, &TForm1::editProperties);
    connect(m_view, &TBlockEditor::blockDoubleClicked, this, &TForm1::editProperties);
    m_propertyHooks.editFormat = [this](QWidget* parent, Block& block) {
        BlockDocument* doc = document();
        return doc && dialogs::runFormatDialog(parent, block, doc->Paper(), designFolder());
    };
    m_propertyHooks.buildFormula = [this](QWidget* parent, const QString& expression, const PaperOptions* paper) {
        const PaperOptions none;
        return dialogs::runFormulaBuilder(parent, expression, paper ? *paper : none, designFolder());
    };
}

// The folder relative data files of the design are read from; none for a new label.
QString TForm1::designFolder() const
{
    return m_currentFileName.isEmpty() ? QString() : QFileInfo(m_currentFileName).absolutePath();
}

void TForm1::editProperties()
{
    if (properties::editBlockProperties(*m_view, m_propertyHooks))
        refreshBlockPanels();
}

} // namespace kalvora::app
