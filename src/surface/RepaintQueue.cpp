/*
 * Keeps repaint rectangles until there are more than Capacity of them, then switches to a whole
 * repaint.
 */
#include "surface/RepaintQueue.h"

namespace kalvora {

void RepaintQueue::requestRect(const QRect& client)
{
    if (m_all)
        return;
    if (m_rects.size() >= Capacity) {
        requestAll();
        return;
    }
    m_rects.push_back(client);
}

QRegion RepaintQueue::region(const QRect& bounds) const
{
    QRegion united;
    // Rectangles lying outside `bounds` add nothing.
    for (const QRect& r : m_rects)
        united += r.intersected(bounds);
    return united;
}

} // namespace kalvora
