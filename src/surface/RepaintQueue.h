#pragma once

// Repaint requests gathered between two flushes of the view: client rectangles, or "everything".
// Many requests made during one operation end in one paint.

#include <QRect>
#include <QRegion>

#include <vector>

namespace kalvora {

class RepaintQueue {
public:
    // Beyond this many rectangles the queue asks for a whole repaint.
    static constexpr std::size_t Capacity = 1000;

    void requestAll()
    {
        m_all = true;
        m_rects.clear();
    }
    void requestRect(const QRect& client);

    bool empty() const { return !m_all && m_rects.empty(); }
    bool wantsAll() const { return m_all; }
    const std::vector<QRect>& rects() const { return m_rects; }
    // The united rectangles, each cut to `bounds`.
    QRegion region(const QRect& bounds) const;

    void clear()
    {
        m_all = false;
        m_rects.clear();
    }

private:
    bool m_all = false;
    std::vector<QRect> m_rects;
};

} // namespace kalvora
