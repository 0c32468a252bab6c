/*
 * Checks the barcodes of one label without drawing it. captureLabel paints the label into a
 * SymbolCapture to collect the symbols its barcode blocks would draw; staticFindings gives each
 * the findings that need no reading; the symbols worth reading are then decoded, on the pool's
 * threads and on the calling one, through a shared DecodeCache. check merges the read findings in
 * front of the others and turns each into a VerifyProblem for the label and record.
 */
#include "print/verify/LabelVerifier.h"

#include "model/barcode/capture/SymbolCapture.h"
#include "model/document/BlockDocument.h"
#include "print/LabelPainting.h"
#include "print/verify/SymbolContent.h"
#include "print/verify/VerifyMessages.h"

#include <QPainter>

#include <future>
#include <memory>
#include <optional>

namespace kalvora::print {

namespace {

// The keep filter and mayDrawSymbol must both accept a block for its symbol to be captured; an
// empty filter keeps every block.
std::vector<DrawnSymbol> captureLabel(BlockDocument& document, const std::function<bool(const Block&)>& keep)
{
    SymbolCapture capture;
    QPainter painter(&capture);
    paintLabel(document, painter,
               [&keep](const Block& block) { return (!keep || keep(block)) && mayDrawSymbol(block); });
    painter.end();
    return std::move(capture.symbols);
}

// The top-level blocks the filter keeps, given to the quiet-zone check as the neighbours of each
// symbol.
std::vector<const Block*> labelBlocks(BlockDocument& document, const std::function<bool(const Block&)>& keep)
{
    std::vector<const Block*> blocks;
    for (const auto& block : document.root().children())
        if (!keep || keep(*block))
            blocks.push_back(block.get());
    return blocks;
}

// The findings of one symbol that need no reading; true in `readIt` when it is worth reading.
std::vector<SymbolFinding> staticFindings(const DrawnSymbol& symbol, PrintResolution dpi,
                                          const std::vector<const Block*>& blocks, bool& readIt)
{
    std::vector<SymbolFinding> findings = contentFindings(symbol);
    // A symbol that already has a content finding is not read, since a read would add nothing to
    // it.
    readIt = findings.empty();
    // A symbol that could not be encoded has no modules, so only its content finding applies.
    if (!symbol.encoded())
        return findings;
    for (auto& f : moduleFindings(symbol, dpi))
        findings.push_back(std::move(f));
    for (auto& f : quietZoneFindings(symbol, blocks))
        findings.push_back(std::move(f));
    return findings;
}

} // namespace

LabelVerifier::LabelVerifier(PrintResolution dpi) : m_dpi(dpi) {}

LabelVerifier::~LabelVerifier()
{
    // Waits for any worker still running before the cache and pool members are destroyed.
    m_workers.waitForDone();
}

DecodeOutcome LabelVerifier::read(const DrawnSymbol& symbol)
{
    // Two threads may decode the same symbol before either stores it; the later store then
    // overwrites with an equal key and its own outcome.
    const QByteArray key = DecodeCache::keyOf(symbol);
    if (auto known = m_cache.find(key))
        return *known;
    const DecodeOutcome outcome = decodeSymbol(symbol);
    m_cache.store(key, outcome);
    return outcome;
}

std::vector<VerifyProblem> LabelVerifier::check(BlockDocument& document, qint64 labelNo, qint64 recordNo,
                                                const std::function<bool(const Block&)>& keep)
{
    const std::vector<DrawnSymbol> symbols = captureLabel(document, keep);
    const std::vector<const Block*> blocks = labelBlocks(document, keep);
    std::vector<std::vector<SymbolFinding>> findings(symbols.size());
    std::vector<std::size_t> toRead;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        bool readIt = false;
        findings[i] = staticFindings(symbols[i], m_dpi, blocks, readIt);
        // A symbol worth reading but with no reader for its symbology gets a finding that does not
        // stop the run.
        if (readIt && hasReader(symbols[i]))
            toRead.push_back(i);
        else if (readIt)
            findings[i].push_back({QString::fromUtf16(NoReaderRule), false});
    }
    // Every symbol but the last goes to a worker; this thread reads the last meanwhile.
    std::vector<std::future<DecodeOutcome>> reads(symbols.size());
    for (std::size_t k = 0; k + 1 < toRead.size(); ++k) {
        const DrawnSymbol& symbol = symbols[toRead[k]];
        // QThreadPool::start needs a copyable callable, so the move-only packaged_task is held in
        // a shared_ptr. The task holds `symbol` by reference; that stays valid because every
        // future is waited on below while `symbols` still lives.
        auto task = std::make_shared<std::packaged_task<DecodeOutcome()>>([this, &symbol] { return read(symbol); });
        reads[toRead[k]] = task->get_future();
        m_workers.start([task] { (*task)(); });
    }
    std::vector<std::optional<DecodeOutcome>> outcomes(symbols.size());
    // With three symbols to read, the first two go to workers and the third is read here.
    if (!toRead.empty())
        outcomes[toRead.back()] = read(symbols[toRead.back()]);
    std::vector<VerifyProblem> problems;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (reads[i].valid())
            outcomes[i] = reads[i].get();
        if (outcomes[i])
            if (auto finding = readFinding(symbols[i], *outcomes[i]))
                findings[i].insert(findings[i].begin(), std::move(*finding));
        // A symbol with no block gets an empty name.
        const QString name = symbols[i].block ? blockDisplayName(*symbols[i].block) : QString();
        for (SymbolFinding& f : findings[i])
            problems.push_back({labelNo, recordNo, name, std::move(f.rule), f.stops});
    }
    return problems;
}

} // namespace kalvora::print
