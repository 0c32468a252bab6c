/*
 * Shows recorded pages as a scrollable grid with zoom, page selection and hand scrolling. The
 * printer setters only store values; recomputePageSize turns them into the page size and relays
 * out. relayout recomputes the columns and the scroll ranges after every change of pages, zoom or
 * viewport and emits `changed`. Painting and hit-testing both map through contentOffset and
 * pagePlace, so they always agree on where a page sits.
 */
#include "designer/preview/PreviewControl.h"

#include "designer/preview/PreviewIcons.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kalvora::app {

namespace {

// Dots per inch of a saved page: the screen the pages are recorded for.
constexpr double SavedPageDpi = 96;

} // namespace

TNicePreview::TNicePreview(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

// A zero or negative value leaves that axis unchanged; nothing is laid out until
// recomputePageSize.
void TNicePreview::setPrinterResolution(int x, int y)
{
    if (x > 0)
        m_resolution.setWidth(x);
    if (y > 0)
        m_resolution.setHeight(y);
}

void TNicePreview::setPrinterPageSize(int width, int height)
{
    if (width > 0)
        m_printerPage.setWidth(width);
    if (height > 0)
        m_printerPage.setHeight(height);
}

// Must follow the printer setters for them to take effect on the layout.
void TNicePreview::recomputePageSize()
{
    m_pageSize = pageSizeInUnits(m_printerPage, m_resolution);
    relayout();
}

// Each added page relays out at once, as the page count changes the grid's height.
void TNicePreview::addPage(QPicture page)
{
    m_pages.push_back(std::move(page));
    relayout();
}

void TNicePreview::selectPage(int index)
{
    // Out-of-range indices and the page already selected are ignored without emitting `changed`.
    if (index < 0 || index >= pageCount() || index == m_selected)
        return;
    m_selected = index;
    viewport()->update();
    emit changed();
}

void TNicePreview::setMode(PreviewMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    updateCursor();
    emit changed();
}

void TNicePreview::setZoom(double zoom)
{
    // A requested zoom outside MinZoom..MaxZoom is clamped, and the grid goes back to as many
    // columns as fit.
    applyZoom(std::clamp(zoom, MinZoom, MaxZoom), false);
}

void TNicePreview::fitWidth()
{
    // The helper gets the viewport size the area would have without scroll bars, plus the vertical
    // bar's hinted width.
    applyZoom(fitWidthZoom(maximumViewportSize(), verticalScrollBar()->sizeHint().width(), m_pageSize), false);
}

void TNicePreview::fitPage()
{
    const int bar = verticalScrollBar()->sizeHint().width();
    // Fit page is the only zoom that forces a single column.
    applyZoom(fitPageZoom(maximumViewportSize(), bar, m_pageSize, pageCount()), true);
}

void TNicePreview::applyZoom(double zoom, bool singleColumn)
{
    m_zoom = zoom;
    m_singleColumn = singleColumn;
    relayout();
}

QSize TNicePreview::pagePixels() const
{
    return {roundHalfEven(m_pageSize.width() * m_zoom), roundHalfEven(m_pageSize.height() * m_zoom)};
}

void TNicePreview::relayout()
{
    const QSize page = pagePixels();
    // With a forced single column the viewport width is ignored.
    m_columns = m_singleColumn ? 1 : columnsThatFit(viewport()->width(), page.width());
    const QSize whole = laidOutSize(pageCount(), m_columns, page);
    // Clamping at zero removes scrolling on an axis where the grid fits in the viewport.
    horizontalScrollBar()->setRange(0, std::max(0, whole.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, whole.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    viewport()->update();
    emit changed();
}

// The laid-out area is centred across a wider viewport and scrolled otherwise.
QPoint TNicePreview::contentOffset() const
{
    const QSize whole = laidOutSize(pageCount(), m_columns, pagePixels());
    // Only the horizontal axis is centred: a 500-pixel grid in an 800-pixel viewport starts at x =
    // 150, while the vertical axis always follows the scroll bar.
    const int x = whole.width() < viewport()->width() ? (viewport()->width() - whole.width()) / 2
                                                      : -horizontalScrollBar()->value();
    return {x, -verticalScrollBar()->value()};
}

int TNicePreview::pageAt(QPoint viewportPoint) const
{
    // Converts to grid coordinates first; a point in a gap or margin gives -1.
    const QPoint p = viewportPoint - contentOffset();
    for (int i = 0; i < pageCount(); ++i)
        if (pagePlace(i, m_columns, pagePixels()).contains(p))
            return i;
    return -1;
}

void TNicePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPoint offset = contentOffset();
    const QRect visible = viewport()->rect();
    for (int i = 0; i < pageCount(); ++i) {
        const QRect place = pagePlace(i, m_columns, pagePixels()).translated(offset);
        // The margin takes in the 3-pixel shadow and the border, so a page whose shadow alone
        // shows still paints.
        if (place.adjusted(-3, -3, 4, 4).intersects(visible))
            paintPage(painter, i, place);
    }
}

void TNicePreview::paintPage(QPainter& painter, int index, const QRect& place) const
{
    painter.save();
    painter.fillRect(place.translated(3, 3), QColor(60, 60, 60));
    painter.fillRect(place, Qt::white);
    painter.setClipRect(place);
    painter.translate(place.topLeft());
    // The picture is drawn in page units, scaled so the page size fills the laid-out place.
    painter.scale(place.width() / m_pageSize.width(), place.height() / m_pageSize.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPicture(0, 0, m_pages[std::size_t(index)]);
    painter.restore();
    const bool selected = index == m_selected;
    painter.setPen(QPen(selected ? QColor(0, 90, 200) : Qt::black, selected ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    // The selected page gets a 2-pixel blue border pushed one pixel outward; the others get a
    // 1-pixel black border just inside their place.
    painter.drawRect(selected ? place.adjusted(-1, -1, 0, 0) : place.adjusted(0, 0, -1, -1));
}

void TNicePreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void TNicePreview::scrollContentsBy(int, int)
{
    // Offsets come from the scroll values on every paint, so a full repaint replaces pixel
    // scrolling.
    viewport()->update();
}

void TNicePreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // In hand mode a press starts a drag anywhere, even outside the pages.
    if (m_mode == PreviewMode::Hand) {
        m_dragging = true;
        m_dragFrom = at;
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    const int index = pageAt(at);
    if (index < 0)
        return;
    selectPage(index);
    // Zooming happens after the page under the mouse is selected.
    if (m_mode == PreviewMode::ZoomIn || m_mode == PreviewMode::ZoomOut)
        zoomAt(at);
}

// One zoom step with the page point under the mouse kept where it was.
void TNicePreview::zoomAt(QPoint viewportPoint)
{
    // Mouse at x = 100 with offset 0 and zoom 1 gives a grid point of 100; at zoom 2 it lands at
    // 200, and the bar moves by 100 to bring it back under the mouse.
    const QPointF before = QPointF(viewportPoint - contentOffset()) / m_zoom;
    applyZoom(steppedZoom(m_zoom, m_mode), false);
    const QPointF after = before * m_zoom + QPointF(contentOffset());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(after.x() - viewportPoint.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + int(after.y() - viewportPoint.y()));
}

void TNicePreview::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    // The delta is taken from the previous move, and the bars move against it, so the pages follow
    // the mouse.
    const QPoint delta = at - m_dragFrom;
    m_dragFrom = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
}

void TNicePreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        // The cursor goes back to the mode's own: an open hand in hand mode.
        updateCursor();
    }
}

void TNicePreview::updateCursor()
{
    switch (m_mode) {
    case PreviewMode::Normal: viewport()->unsetCursor(); break;
    case PreviewMode::Hand: viewport()->setCursor(Qt::OpenHandCursor); break;
    case PreviewMode::ZoomIn:
    case PreviewMode::ZoomOut: viewport()->setCursor(zoomCursor(m_mode == PreviewMode::ZoomIn)); break;
    }
}

bool TNicePreview::savePage(int index, const QString& file) const
{
    // Rejects a bad index or an empty file name; otherwise the result is that of QImage::save.
    if (index < 0 || index >= pageCount() || file.isEmpty())
        return false;
    const double scale = SavedPageDpi / 25.4;
    // Treats page units as millimetres at 96 dpi: a 210 mm width gives 210 × 96 / 25.4 ≈ 793.7,
    // rounded to 794 pixels.
    QImage image(QSize(roundHalfEven(m_pageSize.width() * scale), roundHalfEven(m_pageSize.height() * scale)),
                 QImage::Format_RGB32);
    // The image has no alpha, so it is filled white before the page is drawn on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / m_pageSize.width(), image.height() / m_pageSize.height());
    painter.drawPicture(0, 0, m_pages[std::size_t(index)]);
    painter.end();
    return image.save(file, "PNG");
}

} // namespace kalvora::app
