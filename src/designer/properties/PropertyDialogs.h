#pragma once

#include "designer/properties/DialogChoice.h"
#include "designer/properties/SourceHooks.h"

#include <memory>

class QWidget;

namespace kalvora {
class TBlockEditor;
}

namespace kalvora::properties {

class PropertyDialog;

// The dialog of that kind, or null for a kind without one here.
std::unique_ptr<PropertyDialog> makePropertyDialog(DialogKind kind, const SourceHooks& hooks, QWidget* parent);

// Opens the dialog that fits the first selected block's class, placed beside the label, on the
// block it edits; confirming it is one undo step. True when a block was changed; nothing
// happens without a selection or for a class without a dialog.
bool editBlockProperties(TBlockEditor& editor, const SourceHooks& hooks);

} // namespace kalvora::properties
