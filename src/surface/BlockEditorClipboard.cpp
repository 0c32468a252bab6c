// The clipboard commands of TBlockEditor: one block at a time on the system clipboard.

#include "surface/BlockEditor.h"

#include "model/document/BlockDocument.h"
#include "surface/BlockClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kalvora {

void TBlockEditor::CopyToClipboard()
{
    const Block* block = FocusedBlock();
    if (!block || !document())
        return;
    QGuiApplication::clipboard()->setMimeData(blockClipboardMimeData(*block, document()->unitType()));
}

void TBlockEditor::CutToClipboard()
{
    SaveUndo();
    Block* block = FocusedBlock();
    if (!block || !block->parent())
        return;
    CopyToClipboard();
    block->parent()->RemoveBlock(block); // the block is freed with the pointer handed back
    selectionRemoved();
}

Block* TBlockEditor::PasteFromClipboard()
{
    if (!document())
        return nullptr;
    SaveUndo();
    QClipboard* clipboard = QGuiApplication::clipboard();
    std::unique_ptr<Block> block = blockFromClipboard(clipboard->mimeData(), document()->unitType());
    clipboard->clear();
    if (!block)
        return nullptr;
    Block* pasted = block.get();
    document()->root().AddBlock(std::move(block));
    RequestRepaint();
    return pasted;
}

} // namespace kalvora
