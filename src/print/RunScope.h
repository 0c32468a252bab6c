#pragma once

#include "model/document/UnitType.h"
#include "script/ScriptCache.h"
#include "script/ScriptContext.h"

#include <vector>

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::print {

// Converts the document and its sheet lengths (margins, gaps, sheet size) to another unit.
void switchDocumentUnit(BlockDocument& document, UnitType unit);

// Sets the PaperLink of every top-level block to the document's options.
void LinkBlocksToPaper(BlockDocument& document);

// The state of a run, held from its start to its end and restored on every way out, errors
// included: the document in millimetres, the design aids of the block tree off, the run
// counters and PrintMode on the paper options, and the expression state the blocks read.
class RunScope {
public:
    struct EndState {
        int sequenceNo; // SequenceNo after the run (the print run leaves 1, the preview 0)
        int labelNo;
    };
    RunScope(BlockDocument& document, const script::ScriptRecord* record, script::PromptHook prompt, EndState end);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // Copies the counters of the paper options into the expression state before a label.
    void beginLabel();
    script::ScriptContext& context() { return m_context; }

private:
    BlockDocument& m_document;
    UnitType m_unit;
    EndState m_end;
    std::vector<std::pair<Block*, bool>> m_aids;
    script::ScriptContext m_context;
    script::ScriptCache m_cache;
};

} // namespace kalvora::print
