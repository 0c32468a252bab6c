// TEMPORARY: TBlockEditor::SaveUndo arrives with the undo history, which is built on its own
// branch. Until that is merged, this empty stand-in lets the clipboard programs link; it is weak,
// so the real definition wins once it is in the library. Delete this file after the merge.

#include "surface/BlockEditor.h"

namespace kalvora {

[[gnu::weak]] void TBlockEditor::SaveUndo() {}

} // namespace kalvora
