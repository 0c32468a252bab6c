#pragma once

#include <QByteArray>

#include <functional>
#include <optional>
#include <vector>

namespace kalvora {

// The undo history of one label: up to 30 snapshots of the whole document, each taken before a
// change, an index, and the state the first undo of a series left behind (what the last redo
// returns to).
class UndoHistory {
public:
    static constexpr std::size_t Limit = 30;

    // A snapshot taken before a change. After an undo it first drops what could still be redone,
    // so no later redo throws the new change away.
    void save(QByteArray snapshot);
    // The snapshot to show after an undo; `current` gives the document as it stands, kept as the
    // redo state when a series of undos begins. Nullopt when nothing can be undone.
    std::optional<QByteArray> undo(const std::function<QByteArray()>& current);
    // The snapshot to show after a redo, nullopt when nothing can be redone.
    std::optional<QByteArray> redo();
    void clear();

    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_redo.has_value(); }
    bool empty() const { return m_snapshots.empty(); }
    int index() const { return m_index; }
    std::size_t size() const { return m_snapshots.size(); }

private:
    std::vector<QByteArray> m_snapshots;
    int m_index = -1;
    std::optional<QByteArray> m_redo;
};

} // namespace kalvora
