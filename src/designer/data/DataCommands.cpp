// The main window's data commands: "Veri Bağlantısı", "Veriler" and the "Veritabanı" tree.

#include "designer/data/FieldTree.h"
#include "designer/data/ShowDataDialog.h"
#include "designer/data/wizard/ConnectionWizard.h"
#include "designer/mainwindow/MainWindow.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QAction>

namespace kalvora::app {

// All three commands open the same dialog, and the tree is rebuilt from the document's Alanlar
// lines whenever the document changes.
void TForm1::connectData()
{
    m_fieldTree = new FieldTree(this); // the palettes host it
    connect(m_actions.veriBaglantisi, &QAction::triggered, this, &TForm1::ShowDataDialog);
    connect(m_actions.veriler, &QAction::triggered, this, &TForm1::ShowDataDialog);
    connect(m_fieldTree, &FieldTree::connectRequested, this, &TForm1::ShowDataDialog);
    connect(m_view, &TBlockViewer::documentChanged, this, &TForm1::BuildFieldTree);
    m_connectionWizard = runConnectionWizard;
    // The first build gives the tree the current document's fields before any change signal.
    BuildFieldTree();
}

void TForm1::BuildFieldTree()
{
    const BlockDocument* doc = document();
    // With no document the tree is built from an empty list.
    m_fieldTree->build(doc ? doc->Paper().Alanlar.lines : QStringList());
}

void TForm1::ShowDataDialog()
{
    BlockDocument* doc = document();
    if (!doc)
        return;
    DataDialogHooks hooks;
    hooks.designFolder = designFolder();
    hooks.wizard = m_connectionWizard;
    // Each change made through the dialog is preceded by an undo snapshot of the view.
    hooks.beforeChange = [this] { m_view->SaveUndo(); };
    hooks.showError = m_prompts.showError;
    // The field tree is rebuilt only when app::ShowDataDialog returns true.
    if (app::ShowDataDialog(this, doc->Paper(), hooks))
        BuildFieldTree();
}

} // namespace kalvora::app
