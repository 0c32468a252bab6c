/*
 * Remembers decode outcomes by a byte key that keyOf builds from a drawn symbol's symbology,
 * content and bars or modules. find and store take the same mutex, so the worker threads of one
 * verifier share the cache.
 */
#include "print/verify/DecodeCache.h"

#include "model/barcode/capture/DrawnSymbol.h"

namespace kalvora::print {

QByteArray DecodeCache::keyOf(const DrawnSymbol& symbol)
{
    // NUL bytes separate the fields so symbology and content cannot run into each other in the
    // key.
    QByteArray key = symbol.symbology.toUtf8() + '\0' + symbol.content.toUtf8() + '\0';
    if (symbol.linear()) {
        key.append(reinterpret_cast<const char*>(symbol.bars.data()),
                   qsizetype(symbol.bars.size() * sizeof(SymbolBar)));
        return key;
    }
    const encoders::BitMatrix& m = symbol.modules;
    // The size goes into the key so that the same module bytes at a different width give a
    // different key.
    key += QByteArray::number(m.width()) + 'x' + QByteArray::number(m.height()) + '\0';
    for (int y = 0; y < m.height(); ++y)
        key.append(reinterpret_cast<const char*>(m.row(y)), m.width());
    return key;
}

std::optional<DecodeOutcome> DecodeCache::find(const QByteArray& key) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_outcomes.constFind(key);
    if (it == m_outcomes.constEnd())
        return std::nullopt;
    return *it;
}

void DecodeCache::store(const QByteArray& key, const DecodeOutcome& outcome)
{
    std::lock_guard guard(m_lock);
    // When full, everything is dropped at once instead of evicting single entries.
    if (m_outcomes.size() >= Capacity)
        m_outcomes.clear();
    m_outcomes.insert(key, outcome);
}

} // namespace kalvora::print
