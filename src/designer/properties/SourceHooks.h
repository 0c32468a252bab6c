#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kalvora {
class Block;
class PaperOptions;
} // namespace kalvora

namespace kalvora::properties {

// What the source page's "Format" and "Formül" buttons open; the main window sets them. An
// empty hook leaves its button without effect.
struct SourceHooks {
    // The format dialog on the block; true when it changed the block's format.
    std::function<bool(QWidget* parent, Block& block)> editFormat;
    // The formula builder on an expression (with the document's data set when it uses one);
    // the confirmed expression, or nothing when it was cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& expression, const PaperOptions* paper)>
        buildFormula;
};

} // namespace kalvora::properties
