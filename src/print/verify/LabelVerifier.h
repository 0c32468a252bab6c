#pragma once

#include "print/verify/DecodeCache.h"
#include "print/verify/SymbolGeometry.h"
#include "print/verify/VerifyProblem.h"

#include <QThreadPool>

#include <functional>
#include <vector>

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::print {

// Checks the barcodes of a label before it is drawn: the symbol every barcode block is about to
// draw is taken from it (nothing is drawn), its module pattern read back and compared with its
// content, its modules measured against the printer's dots and its quiet zones against the other
// blocks. The symbols of one label are read side by side, on worker threads and this one, and
// what was read is kept for symbols that come again.
class LabelVerifier {
public:
    explicit LabelVerifier(PrintResolution dpi);
    ~LabelVerifier();
    LabelVerifier(const LabelVerifier&) = delete;
    LabelVerifier& operator=(const LabelVerifier&) = delete;

    // The problems of the label the document shows now; only the top-level blocks the filter
    // keeps take part. An error raised while a block works out its value comes out as RunError.
    std::vector<VerifyProblem> check(BlockDocument& document, qint64 labelNo, qint64 recordNo,
                                     const std::function<bool(const Block&)>& keep = {});

private:
    DecodeOutcome read(const DrawnSymbol& symbol);

    PrintResolution m_dpi;
    DecodeCache m_cache;
    QThreadPool m_workers;
};

} // namespace kalvora::print
