/*
 * Puts a document into its printing state for one run and restores it afterwards. The constructor
 * converts the document to millimetres and points the blocks at the paper options. It also hides
 * every snap marker while recording its old state, and installs the scope's script context and
 * cache on the paper options. The destructor clears those pointers, writes the end counters,
 * restores each marker and converts back to the saved unit. The paper options hold pointers into
 * the scope, so every drawing step of the run must happen while it lives.
 */
#include "print/RunScope.h"

#include "model/document/BlockDocument.h"

namespace kalvora::print {

namespace {

void collectAids(Block& block, std::vector<std::pair<Block*, bool>>& out)
{
    // The flag is recorded before it is cleared so the destructor can restore it, and the
    // depth-first recursion reaches every block of the tree.
    out.emplace_back(&block, block.snapMarkersVisible);
    block.snapMarkersVisible = false;
    for (const auto& child : block.children())
        collectAids(*child, out);
}

} // namespace

void switchDocumentUnit(BlockDocument& document, UnitType unit)
{
    const UnitType from = document.unitType();
    if (from == unit)
        return;
    PaperOptions& paper = document.Paper();
    for (double* length : {&paper.SolBosluk, &paper.UstBosluk, &paper.EtiketYatayAralik, &paper.EtiketDikeyAralik})
        *length = ConvertLength(from, unit, *length);
    // The sheet size is stored as float, so it is converted in double and then narrowed.
    paper.TamSayfaGenislik = float(ConvertLength(from, unit, paper.TamSayfaGenislik));
    paper.TamSayfaYukseklik = float(ConvertLength(from, unit, paper.TamSayfaYukseklik));
    document.setUnitType(unit);
}

void LinkBlocksToPaper(BlockDocument& document)
{
    Root& root = document.root();
    root.setPaper(&document.Paper());
    // Only the root and its direct children are linked here.
    for (const auto& block : root.children())
        block->setPaper(&document.Paper());
}

RunScope::RunScope(BlockDocument& document, const script::ScriptRecord* record, script::PromptHook prompt, EndState end)
    : m_document(document), m_unit(document.unitType()), m_end(end)
{
    switchDocumentUnit(document, UnitType::Millimeter);
    LinkBlocksToPaper(document);
    collectAids(document.root(), m_aids);
    m_context.record = record;
    m_context.prompt = std::move(prompt);
    PaperOptions& paper = document.Paper();
    paper.PrintMode = 1;
    paper.SequenceNo = 1;
    paper.LabelNo = 1;
    paper.RunScript = &m_context;
    paper.RunScriptCache = &m_cache;
    document.root().setLabelSize(paper.Width, paper.Height);
}

RunScope::~RunScope()
{
    PaperOptions& paper = m_document.Paper();
    // The pointers to the scope's context and cache are cleared before the scope's members are
    // destroyed.
    paper.RunScript = nullptr;
    paper.RunScriptCache = nullptr;
    paper.SequenceNo = m_end.sequenceNo;
    paper.PrintMode = 0;
    paper.LabelNo = m_end.labelNo;
    for (auto [block, visible] : m_aids)
        block->snapMarkersVisible = visible;
    switchDocumentUnit(m_document, m_unit);
}

void RunScope::beginLabel()
{
    const PaperOptions& paper = m_document.Paper();
    // These are copied per label because the run advances the counters on the paper options
    // between labels.
    m_context.sequenceNo = paper.SequenceNo;
    m_context.labelNo = paper.LabelNo;
}

} // namespace kalvora::print
