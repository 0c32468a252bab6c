// The main window's picture export: the focused block from the editor's context menu, the whole
// label from "Dosya".

#include "designer/mainwindow/MainWindow.h"

#include "designer/export/ExportTexts.h"
#include "designer/export/PictureExportDialog.h"
#include "designer/export/PictureSources.h"
#include "model/document/BlockDocument.h"
#include "surface/BlockEditor.h"

#include <QAction>
#include <QMessageBox>

namespace kalvora::app {

void TForm1::connectExport()
{
    connect(m_actions.disaAktar, &QAction::triggered, this, &TForm1::ExportSelectedBlock);
    connect(m_actions.etiketResmi, &QAction::triggered, this, &TForm1::exportLabel);
}

void TForm1::ExportSelectedBlock()
{
    // The focused block comes first; without one, the first selected block is used, and with
    // neither nothing happens.
    const Block* block = m_view->FocusedBlock();
    if (!block && m_view->SelectedCount() > 0)
        block = m_view->Selected(0);
    if (block)
        exportPicture(blockPictureSource(*block, m_view->unitType()));
}

void TForm1::exportLabel()
{
    if (BlockDocument* doc = document())
        exportPicture(labelPictureSource(*doc));
}

void TForm1::exportPicture(const PictureSource& source)
{
    const BlockDocument* doc = document();
    // The dialog gets the screen's horizontal logical DPI and the label's paper DPI, or 0 when
    // there is no document.
    Tresimkaydetform dialog(logicalDpiX(), doc ? doc->Paper().DpiX() : 0, this);
    if (dialog.exec() != QDialog::Accepted || dialog.fileName().isEmpty())
        return;
    // The editor is disabled while the file is written and re-enabled whatever the outcome, so it
    // cannot be edited during the write.
    m_view->setEnabled(false);
    QString error;
    const bool written = writePictureFile(source, dialog.fileName(), dialog.options(), &error);
    m_view->setEnabled(true);
    if (written) {
        QMessageBox::information(this, texts::InfoCaption, texts::PictureSaved);
        return;
    }
    // A failure shows a critical box whose details hold the writer's error text.
    QMessageBox box(QMessageBox::Critical, texts::ExportErrorCaption, texts::PictureNotSaved, QMessageBox::Ok, this);
    box.setDetailedText(error);
    box.exec();
}

} // namespace kalvora::app
