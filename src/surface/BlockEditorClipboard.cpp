#include "surface/BlockEditor.h"

namespace kalvora {

void TBlockEditor::CopyToClipboard() {}

void TBlockEditor::CutToClipboard() {}

Block* TBlockEditor::PasteFromClipboard()
{
    return nullptr;
}

} // namespace kalvora
