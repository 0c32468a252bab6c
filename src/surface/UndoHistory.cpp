/*
 * Keeps document snapshots and an index. save cuts off the undone tail before appending. undo
 * stores the current document as the redo state once per series. redo steps forward and then hands
 * back that stored state.
 */
#include "surface/UndoHistory.h"

namespace kalvora {

void UndoHistory::save(QByteArray snapshot)
{
    if (m_redo) {
        // The document shows the snapshot at the index; the ones from there on are undone states.
        m_snapshots.resize(std::size_t(std::max(m_index, 0)));
        m_redo.reset();
    }
    m_snapshots.push_back(std::move(snapshot));
    if (m_snapshots.size() > Limit)
        m_snapshots.erase(m_snapshots.begin());
    m_index = int(m_snapshots.size());
}

std::optional<QByteArray> UndoHistory::undo(const std::function<QByteArray()>& current)
{
    if (!canUndo())
        return std::nullopt;
    if (!m_redo)
        m_redo = current();
    // With 3 snapshots and index 3, undo returns snapshot 2 and sets the index to 2. A redo then
    // finds 2 is not below 2, so it returns the stored state and sets the index back to 3.
    m_index = std::max(m_index - 1, 0);
    return m_snapshots[std::size_t(m_index)];
}

std::optional<QByteArray> UndoHistory::redo()
{
    if (!m_redo)
        return std::nullopt;
    if (m_index < int(m_snapshots.size()) - 1) {
        ++m_index;
        return m_snapshots[std::size_t(m_index)];
    }
    std::optional<QByteArray> last = std::exchange(m_redo, std::nullopt);
    m_index = int(m_snapshots.size());
    return last;
}

void UndoHistory::clear()
{
    m_snapshots.clear();
    m_redo.reset();
    m_index = -1;
}

} // namespace kalvora
