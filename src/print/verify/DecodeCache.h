#pragma once

#include "print/verify/SymbolDecode.h"

#include <QByteArray>
#include <QHash>

#include <mutex>
#include <optional>

namespace kalvora::print {

// What the reader made of symbols already read, by symbology, content and module pattern, shared
// by the threads of one run. It forgets everything when it holds too many, so a run of distinct
// symbols keeps its memory flat.
class DecodeCache {
public:
    static QByteArray keyOf(const DrawnSymbol& symbol);

    std::optional<DecodeOutcome> find(const QByteArray& key) const;
    void store(const QByteArray& key, const DecodeOutcome& outcome);

private:
    static constexpr qsizetype Capacity = 4096;
    mutable std::mutex m_lock;
    QHash<QByteArray, DecodeOutcome> m_outcomes;
};

} // namespace kalvora::print
