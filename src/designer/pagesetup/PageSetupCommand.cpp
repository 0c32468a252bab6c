/*
 * Wraps the page setup dialog in one undo step by comparing the document's saved text before and
 * after it.
 */
#include "designer/pagesetup/PageSetupCommand.h"

#include "designer/pagesetup/PageSetupDialog.h"
#include "model/document/BlockDocument.h"
#include "model/fileformat/DesignFile.h"
#include "surface/BlockEditor.h"

namespace kalvora::app {

void ShowPageSetup(TBlockEditor& editor, QWidget* parent)
{
    BlockDocument* document = editor.document();
    if (!document)
        return;
    QByteArray before = fileformat::SaveToTextStream(*document);
    {
        Tn_sayfa dialog(*document, parent);
        dialog.exec();
    }
    // The dialog writes some fields into the document while open, so the texts are compared
    // whichever button closed it.
    if (fileformat::SaveToTextStream(*document) != before)
        editor.SaveUndo(std::move(before));
    editor.ResetView();
}

} // namespace kalvora::app
