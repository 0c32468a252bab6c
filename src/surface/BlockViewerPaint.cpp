// Painting of TBlockViewer: the back buffer, the window paint with the rulers, and the merged
// repaint requests.

#include "surface/BlockViewer.h"

#include "model/document/BlockDocument.h"
#include "surface/Grid.h"
#include "surface/PagePainting.h"
#include "surface/Rulers.h"

#include <QPaintEvent>
#include <QPainter>

namespace kalvora {

namespace {

// Restores the painter and forgets the buffer's painter however PaintContent ends.
class ContentScope {
public:
    // For the length of PaintContent, m_bufferPainter points at the buffer's painter, so code
    // reached from the document's paint can find it. The save and restore undo the transform and
    // render hints that are set after construction.
    ContentScope(QPainter& painter, QPainter*& current) : m_painter(painter), m_current(current)
    {
        m_painter.save();
        m_current = &m_painter;
    }
    ~ContentScope()
    {
        m_current = nullptr;
        m_painter.restore();
    }
    ContentScope(const ContentScope&) = delete;
    ContentScope& operator=(const ContentScope&) = delete;

private:
    QPainter& m_painter;
    QPainter*& m_current;
};

// Switches the clip of a partial repaint on for one buffer paint.
class ClipScope {
public:
    // m_clip holds a value only while one PaintBuffer runs. PaintBuffer uses it to clip, and its
    // presence leaves the stale flag untouched.
    ClipScope(std::optional<QRegion>& clip, const QRegion& region) : m_clip(clip) { m_clip = region; }
    ~ClipScope() { m_clip.reset(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    std::optional<QRegion>& m_clip;
};

} // namespace

QRect TBlockViewer::drawingRect() const
{
    return drawingRegion(viewport()->size(), m_showRulers ? RulerSize : 0);
}

// The buffer is in device pixels, so a 400x300 viewport at ratio 1.5 gives a 600x450 image. A new
// image is made only when the size or ratio changed, and it is marked stale because its contents
// are undefined. expandedTo stops an empty viewport from producing a null image.
void TBlockViewer::ensureBuffer()
{
    const qreal dpr = viewport()->devicePixelRatioF();
    const QSize size = viewport()->size() * dpr;
    if (m_buffer.size() == size && m_buffer.devicePixelRatio() == dpr)
        return;
    m_buffer = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_buffer.setDevicePixelRatio(dpr);
    m_bufferStale = true;
}

void TBlockViewer::invalidate()
{
    m_bufferStale = true;
    viewport()->update();
}

// Only a full paint (no m_clip) clears the stale flag; a clipped paint redraws part of the buffer
// and leaves the flag as it was. Layers go back to front: background, the paint hook, grid, page
// border, blocks.
void TBlockViewer::PaintBuffer()
{
    if (isLoading() || !m_document)
        return;
    UpdateLayout();
    ensureBuffer();
    const ViewMapping m = mapping();
    QPainter p(&m_buffer);
    if (m_clip)
        p.setClipRegion(*m_clip);
    else
        m_bufferStale = false;
    paintBackground(p, m, m_layout, m_viewKind, viewport()->size());
    const bool page = m_viewKind == TViewKind::vkPage;
    if (m_onPaint) {
        p.save();
        p.setTransform(areaToClient(m), true);
        // The hook's rectangle is in page coordinates: the whole page in page view, otherwise the
        // scrolled window's visible extent.
        const QRectF shown = page ? QRectF(m_layout.pageOffset, m_layout.page) : QRectF(m_scroll, m_layout.visible);
        m_onPaint(*this, p, FloatRect{shown.left(), shown.top(), shown.right(), shown.bottom()});
        p.restore();
    }
    if (m_showGrid)
        paintGrid(p,
                  GridScene{m, m_layout, m_viewKind, m_gridKind, m_rulerStep, m_gridHSize, m_gridVSize, m_gridColor});
    if (page)
        paintPageBorder(p, m, m_layout);

    // The scope is declared after the earlier layers, so its restore runs before p is destroyed;
    // the blocks paint with the origin at the page's top-left.
    ContentScope scope(p, m_bufferPainter);
    p.setTransform(areaToClient(m), true);
    p.translate(m_layout.pageOffset);
    p.setRenderHint(QPainter::Antialiasing, m_smooth);
    p.setRenderHint(QPainter::TextAntialiasing, m_smooth);
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    PaintContent(p);
}

void TBlockViewer::PaintContent(QPainter& painter)
{
    m_document->PaintDocument(painter);
}

void TBlockViewer::paintEvent(QPaintEvent* event)
{
    if (isLoading())
        return;
    QPainter p(viewport());
    if (!m_document) {
        p.fillRect(event->rect(), palette().color(QPalette::Dark));
        return;
    }
    ensureBuffer();
    if (m_bufferStale)
        PaintBuffer();
    const qreal dpr = m_buffer.devicePixelRatio();
    // Only the damaged part of the drawing area is copied from the buffer; a logical rectangle r
    // is read from r times the ratio in the buffer. The rulers are drawn straight onto the window
    // over the rest.
    for (const QRect& r : event->region() & drawingRect())
        p.drawImage(r, m_buffer, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    if (m_showRulers)
        paintRulers(p, event->region());
}

void TBlockViewer::paintRulers(QPainter& p, const QRegion& region)
{
    const QSize client = viewport()->size();
    // Skips the rulers when the damage touches neither the top strip nor the left strip, as when
    // only the page area changed.
    if (!region.intersects(QRect(0, 0, client.width(), RulerSize))
        && !region.intersects(QRect(0, 0, RulerSize, client.height())))
        return;
    const QPalette& pal = palette();
    const RulerScene scene{mapping(),
                           m_layout,
                           m_rulerStep,
                           client,
                           m_mouse,
                           m_rulerColor,
                           pal.color(QPalette::Button),
                           pal.color(QPalette::Base),
                           pal.color(QPalette::ButtonText)};
    paintHorizontalRuler(p, scene);
    paintVerticalRuler(p, scene);
    paintUnitCorner(p, scene);
}

// ---- repaints

QRect TBlockViewer::deviceBounds(double x1, double y1, double x2, double y2) const
{
    return pageRectToClient(mapping(), QRectF(QPointF(x1, y1), QPointF(x2, y2)));
}

// Paints at once instead of going through the queue; PaintBuffer itself returns early during a
// load or without a document.
void TBlockViewer::RepaintAll()
{
    PaintBuffer();
    viewport()->update(drawingRect());
}

void TBlockViewer::RepaintRect(double x1, double y1, double x2, double y2)
{
    if (isLoading() || !m_document)
        return;
    const QRect device = deviceBounds(x1, y1, x2, y2);
    {
        // The clip is one pixel larger than the mapped bounds and the window update two, so
        // rounding at the edges of the mapped rectangle stays covered.
        ClipScope clip(m_clip, QRegion(device.adjusted(-1, -1, 1, 1)));
        PaintBuffer();
    }
    viewport()->update(device.adjusted(-2, -2, 2, 2) & drawingRect());
}

// Only re-copies the buffer to the window without redrawing it, so the area shows what was last
// painted into the buffer.
void TBlockViewer::RefreshRect(double x1, double y1, double x2, double y2)
{
    viewport()->update(deviceBounds(x1, y1, x2, y2).adjusted(-2, -2, 2, 2) & drawingRect());
}

void TBlockViewer::RequestRepaint()
{
    m_pending.requestAll();
    // std::exchange makes at most one flush pending at a time: the first request posts it, and
    // later ones only add to m_pending.
    if (!std::exchange(m_flushPosted, true))
        QMetaObject::invokeMethod(this, &TBlockViewer::flushRepaints, Qt::QueuedConnection);
}

void TBlockViewer::RequestRepaintRect(double x1, double y1, double x2, double y2)
{
    // Grown by 12 pixels: room for grips and antialiased edges round the changed bounds.
    m_pending.requestRect(deviceBounds(x1, y1, x2, y2).adjusted(-12, -12, 12, 12));
    if (!std::exchange(m_flushPosted, true))
        QMetaObject::invokeMethod(this, &TBlockViewer::flushRepaints, Qt::QueuedConnection);
}

void TBlockViewer::flushRepaints()
{
    m_flushPosted = false;
    // The queue is swapped out before painting, so requests made while painting go into a fresh
    // queue and post a new flush.
    RepaintQueue work = std::exchange(m_pending, RepaintQueue{});
    if (work.empty() || !m_document)
        return;
    // Hidden or loading: nothing is painted now, and the stale flag makes the next paintEvent
    // redraw the whole buffer.
    if (isLoading() || !isVisible()) {
        m_bufferStale = true; // painted in full when the window shows again
        return;
    }
    if (work.wantsAll()) {
        RepaintAll();
        return;
    }
    const QRegion region = work.region(drawingRect());
    if (region.isEmpty())
        return; // nothing of it in view
    // A whole-buffer paint is already due in paintEvent, so a clipped paint here would be redone
    // anyway.
    if (m_bufferStale) {
        viewport()->update(region); // a whole paint is already due
        return;
    }
    {
        ClipScope clip(m_clip, region);
        PaintBuffer();
    }
    viewport()->update(region);
}

} // namespace kalvora
