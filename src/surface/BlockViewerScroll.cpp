// Scrolling, resizing and mouse tracking of TBlockViewer.

#include "surface/BlockViewer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace kalvora {

namespace {

// The scroll code of a scroll-bar action; 0 for a thumb drag, which goes through ScrollTo.
int actionCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return 1;
    case QAbstractSlider::SliderSingleStepSub: return -1;
    case QAbstractSlider::SliderPageStepAdd: return ScrollPage;
    case QAbstractSlider::SliderPageStepSub: return -ScrollPage;
    case QAbstractSlider::SliderToMaximum: return ScrollEnd;
    case QAbstractSlider::SliderToMinimum: return -ScrollEnd;
    default: return 0;
    }
}

void applyBar(QScrollBar& bar, const ScrollBarState& s)
{
    bar.setRange(0, s.maximum);
    bar.setPageStep(s.pageStep);
    bar.setValue(s.value);
}

} // namespace

void TBlockViewer::ScrollBy(int dx, int dy)
{
    m_scroll.setX(applyScrollCode(m_scroll.x(), dx, m_layout.visible.width(), m_layout.area.width()));
    m_scroll.setY(applyScrollCode(m_scroll.y(), dy, m_layout.visible.height(), m_layout.area.height()));
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

void TBlockViewer::ScrollTo(Qt::Orientation axis, int position)
{
    if (axis == Qt::Horizontal)
        m_scroll.setX(clampScroll(position / 100.0, m_layout.visible.width(), m_layout.area.width()));
    else
        m_scroll.setY(clampScroll(position / 100.0, m_layout.visible.height(), m_layout.area.height()));
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

void TBlockViewer::UpdateScrollBars()
{
    if (m_syncingBars)
        return;
    m_syncingBars = true;
    const bool doc = m_document != nullptr;
    // Showing or hiding a bar resizes the viewport, which changes the visible extent: lay out
    // again until the bars agree with it (showing only shrinks it, hiding only grows it).
    for (int pass = 0; pass < 3; ++pass) {
        const ViewLayout& l = m_layout;
        const QSize before = viewport()->size();
        const ScrollBarState h =
            scrollBarState(l.area.width(), l.visible.width(), m_scroll.x(), m_horzScrollBar && doc);
        const ScrollBarState v =
            scrollBarState(l.area.height(), l.visible.height(), m_scroll.y(), m_vertScrollBar && doc);
        applyBar(*horizontalScrollBar(), h);
        applyBar(*verticalScrollBar(), v);
        setHorizontalScrollBarPolicy(h.shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(v.shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (viewport()->size() == before)
            break;
        UpdateLayout();
    }
    m_syncingBars = false;
}

void TBlockViewer::onBarAction(Qt::Orientation axis, int action)
{
    const int code = actionCode(action);
    if (code == 0)
        return;
    // ScrollBy sets the bar to where the view went, which the bar then keeps.
    ScrollBy(axis == Qt::Horizontal ? code : 0, axis == Qt::Vertical ? code : 0);
}

void TBlockViewer::onBarValue(Qt::Orientation axis, int value)
{
    if (m_syncingBars)
        return;
    ScrollTo(axis, value);
}

void TBlockViewer::scrollContentsBy(int, int)
{
    // The view scrolls by re-laying out and repainting its buffer, never by moving pixels.
}

void TBlockViewer::wheelEvent(QWheelEvent* event)
{
    const int units = wheelUnits(m_wheelPending, event->angleDelta().y(), QApplication::wheelScrollLines());
    if (units != 0)
        ScrollBy(0, units);
    event->accept();
}

bool TBlockViewer::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (!m_syncingBars) {
            UpdateLayout();
            UpdateScrollBars();
        }
        invalidate();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TBlockViewer::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The first showing lays the view out at its real size with the page's corner in view.
    if (!std::exchange(m_shownBefore, true))
        ResetView();
}

void TBlockViewer::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    if (m_showRulers) {
        const QSize client = viewport()->size();
        viewport()->update(QRect(0, 0, client.width(), RulerSize));
        viewport()->update(QRect(0, 0, RulerSize, client.height()));
    }
    emit mousePositionChanged(ClientToWorld(m_mouse.x(), m_mouse.y()));
    QAbstractScrollArea::mouseMoveEvent(event);
}

} // namespace kalvora
