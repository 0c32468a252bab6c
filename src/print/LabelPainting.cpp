/*
 * Paints a document's top-level blocks through a caller's painter, turning any failure raised
 * while painting into a RunError so callers handle one error type.
 */
#include "print/LabelPainting.h"

#include "model/document/BlockDocument.h"
#include "print/RunError.h"
#include "script/ScriptFailure.h"

#include <QPainter>

#include <exception>

namespace kalvora::print {

void paintLabel(BlockDocument& document, QPainter& painter, const std::function<bool(const Block&)>& keep)
{
    try {
        // An empty filter keeps every block.
        for (const auto& block : document.root().children())
            if (!keep || keep(*block))
                block->Paint(painter);
    } catch (const script::ScriptFailure& failure) {
        throw RunError{failure.message};
    } catch (const std::exception& e) {
        // The standard exception's text is read as local 8-bit.
        throw RunError{QString::fromLocal8Bit(e.what())};
    }
}

} // namespace kalvora::print
