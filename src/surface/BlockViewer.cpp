/*
 * A scrollable page view that owns a BlockDocument and converts between widget pixels and page
 * units through a ViewMapping built from dpi, unit, scale, rulers, page offset and scroll. Setting
 * a document clears the old Root's repaint and graphics hooks and installs hooks on the new one,
 * so the model asks this widget to repaint. Grid sizes, the paper and the scroll position are all
 * kept in the current unit. Most setters invalidate only when the value really changes.
 * UpdateLayout and ResetView do nothing while loading.
 */
#include "surface/BlockViewer.h"

#include "model/document/BlockDocument.h"
#include "model/document/ViewMetrics.h"
#include "surface/Rulers.h"
#include "surface/ZoomSteps.h"

#include <QScrollBar>

#include <cmath>

namespace kalvora {

namespace {
constexpr double DefaultGridMillimetres = 5.0;
// Snap steps are rounded down to multiples of this quantum when the unit changes.
constexpr double SnapQuantum = 0.05;
} // namespace

TBlockViewer::TBlockViewer(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets the keyboard reach the view, and mouse tracking sends move events with no
    // button held.
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
    // Both bars start hidden; setHorzScrollBar and setVertScrollBar store whether they are
    // allowed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        QScrollBar* bar = axis == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
        bar->setSingleStep(100);
        // Each lambda captures its axis, so a single handler serves both bars.
        connect(bar, &QScrollBar::actionTriggered, this, [this, axis](int a) { onBarAction(axis, a); });
        connect(bar, &QScrollBar::valueChanged, this, [this, axis](int v) { onBarValue(axis, v); });
    }
    resize(100, 100);
    // An empty document is set right away, so a new viewer always holds a document.
    SetDocument(std::make_unique<BlockDocument>());
    ResetView();
}

TBlockViewer::~TBlockViewer()
{
    // The hooks capture `this`, so they are cleared before the owned document can call into a
    // widget that is being destroyed.
    unhookDocument();
}

// ---- document

void TBlockViewer::SetDocument(std::unique_ptr<BlockDocument> document)
{
    // The old Root loses its hooks before it is replaced and freed.
    unhookDocument();
    m_document = std::move(document);
    if (m_document) {
        // The document takes the viewer's unit before the grid sizes are converted, and the Root
        // loses its Editable flag.
        m_document->setUnitType(m_unit);
        fixGridSizes();
        Root& root = m_document->root();
        root.setFlagWord(root.FlagWord() & ~BlockFlag::Editable);
        hookDocument();
    }
    UpdateLayout();
    UpdateScrollBars();
    // The snap step follows the horizontal grid size.
    SnapStep = float(m_gridHSize);
    invalidate();
    emit documentChanged();
}

void TBlockViewer::hookDocument()
{
    RootHooks& hooks = m_document->root().hooks;
    hooks.repaintAll = [this] { RequestRepaint(); };
    // The model gives a rectangle, and the view takes its four edges.
    hooks.repaintRect = [this](const QRectF& r) { RequestRepaintRect(r.left(), r.top(), r.right(), r.bottom()); };
    hooks.graphics = [this] { return m_bufferPainter; };
}

void TBlockViewer::unhookDocument()
{
    if (!m_document)
        return;
    RootHooks& hooks = m_document->root().hooks;
    hooks.repaintAll = nullptr;
    hooks.repaintRect = nullptr;
    hooks.graphics = nullptr;
}

void TBlockViewer::fixGridSizes()
{
    const UnitType unit = m_document->unitType();
    // A nonzero size is converted from the viewer's unit. A zero size gets the 5 mm default in the
    // document's unit, for example about 0.197 in inches.
    for (double* size : {&m_gridHSize, &m_gridVSize}) {
        *size = *size != 0 ? ConvertLength(m_unit, unit, *size)
                           : ConvertLength(UnitType::Millimeter, unit, DefaultGridMillimetres);
    }
}

// ---- properties

void TBlockViewer::setScale(float scale)
{
    // The scale is written to the paper even when it has not changed; the view is only invalidated
    // and signalled when it has.
    if (m_document)
        m_document->Paper().Scale = scale;
    if (scale == m_scale)
        return;
    m_scale = scale;
    invalidate();
    emit scaleChanged(m_scale);
}

void TBlockViewer::ZoomIn()
{
    setScale(zoomIn(m_scale));
    ResetView();
}

void TBlockViewer::ZoomOut()
{
    setScale(zoomOut(m_scale));
    ResetView();
}

void TBlockViewer::SetUnitType(UnitType unit)
{
    const UnitType from = m_unit;
    if (unit == from)
        return;
    if (!isLoading()) {
        m_gridVSize = ConvertLength(from, unit, m_gridVSize);
        m_gridHSize = ConvertLength(from, unit, m_gridHSize);
        // The snap step is the grid floored to the 0.05 quantum: a grid of 0.19685 gives 3.937,
        // which floors to 3, so 0.15. The 1e-9 stops an exact multiple stored a little low from
        // dropping a whole step.
        SnapStep = float(std::floor(m_gridHSize / SnapQuantum + 1e-9) * SnapQuantum);
    }
    if (m_document) {
        m_document->setUnitType(unit);
        // The scroll offset and the paper's sheet, gap and margin lengths are converted as well,
        // so the view keeps showing the same place.
        m_scroll = QPointF(ConvertLength(from, unit, m_scroll.x()), ConvertLength(from, unit, m_scroll.y()));
        PaperOptions& p = m_document->Paper();
        p.TamSayfaGenislik = float(ConvertLength(from, unit, p.TamSayfaGenislik));
        p.TamSayfaYukseklik = float(ConvertLength(from, unit, p.TamSayfaYukseklik));
        p.EtiketYatayAralik = ConvertLength(from, unit, p.EtiketYatayAralik);
        p.EtiketDikeyAralik = ConvertLength(from, unit, p.EtiketDikeyAralik);
        p.SolBosluk = ConvertLength(from, unit, p.SolBosluk);
        p.UstBosluk = ConvertLength(from, unit, p.UstBosluk);
        UpdateLayout();
    }
    // The new unit is stored only after every conversion above has used the old one as `from`.
    m_unit = unit;
    ResetView();
    emit unitChanged(unit);
}

void TBlockViewer::setGridKind(TGridKind kind)
{
    // std::exchange gives back the old value, so invalidate runs only when the kind changes.
    if (std::exchange(m_gridKind, kind) != kind)
        invalidate();
}

void TBlockViewer::setGridHSize(double size)
{
    if (std::exchange(m_gridHSize, size) != size)
        invalidate();
}

void TBlockViewer::setGridVSize(double size)
{
    if (std::exchange(m_gridVSize, size) != size)
        invalidate();
}

void TBlockViewer::setShowGrid(bool on)
{
    if (std::exchange(m_showGrid, on) != on)
        invalidate();
}

void TBlockViewer::setSmooth(bool on)
{
    if (std::exchange(m_smooth, on) != on)
        invalidate();
}

void TBlockViewer::setShowRulers(bool on)
{
    if (std::exchange(m_showRulers, on) != on)
        ResetView();
}

void TBlockViewer::setViewKind(TViewKind kind)
{
    if (std::exchange(m_viewKind, kind) != kind)
        ResetView();
}

void TBlockViewer::setHorzScrollBar(bool allowed)
{
    m_horzScrollBar = allowed;
    // The flag is always stored, but the bars are updated only after loading ends.
    if (!isLoading())
        UpdateScrollBars();
}

void TBlockViewer::setVertScrollBar(bool allowed)
{
    m_vertScrollBar = allowed;
    if (!isLoading())
        UpdateScrollBars();
}

PaperKind TBlockViewer::Paper() const
{
    return m_document ? m_document->Paper().Kind() : PaperKind::Custom;
}

void TBlockViewer::setPaper(PaperKind kind)
{
    if (!m_document)
        return;
    // The sheet sizes of the kinds are given in millimetres.
    const UnitType previous = m_document->unitType();
    // The document is switched to millimetres only while the kind is applied, and then goes back
    // to its previous unit.
    m_document->setUnitType(UnitType::Millimeter);
    m_document->Paper().setKind(kind);
    m_document->setUnitType(previous);
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

PaperOrientation TBlockViewer::Orientation() const
{
    return m_document ? m_document->Paper().Orientation() : PaperOrientation::Portrait;
}

void TBlockViewer::setOrientation(PaperOrientation orientation)
{
    if (!m_document)
        return;
    m_document->Paper().setOrientation(orientation);
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

// ---- coordinates

ViewMapping TBlockViewer::mapping() const
{
    ViewMapping m;
    m.dpi = viewport()->logicalDpiX();
    m.unit = m_document ? m_document->unitType() : m_unit;
    m.scale = m_scale;
    // The ruler band takes part in the mapping only while the rulers are shown.
    m.ruler = m_showRulers ? RulerSize : 0;
    m.pageOffset = m_layout.pageOffset;
    m.scroll = m_scroll;
    return m;
}

QPoint TBlockViewer::WorldToClient(double x, double y) const
{
    return kalvora::WorldToClient(mapping(), QPointF(x, y));
}

QPointF TBlockViewer::ClientToWorld(int x, int y) const
{
    return kalvora::ClientToWorld(mapping(), QPoint(x, y));
}

double TBlockViewer::PixelsToWorld(double pixels) const
{
    return kalvora::PixelsToWorld(mapping(), pixels);
}

int TBlockViewer::WorldToPixels(double length) const
{
    return kalvora::WorldToPixels(mapping(), length);
}

void TBlockViewer::UpdateLayout()
{
    if (isLoading() || !m_document)
        return;
    const PaperOptions& paper = m_document->Paper();
    m_layout = computeLayout(QSizeF(paper.Width, paper.Height), m_viewKind, viewport()->size(), mapping());
    // The mapping is read again because computeLayout has just changed pageOffset. PixelSize is
    // the world length of one screen pixel.
    const ViewMapping m = mapping();
    m_rulerStep = rulerStep(m);
    PixelSize = float(kalvora::PixelsToWorld(m, 1));
}

void TBlockViewer::ResetView()
{
    if (isLoading())
        return;
    UpdateLayout();
    // The first layout finds the page offset, the scroll is moved there, and the second layout
    // uses that scroll.
    m_scroll = m_layout.pageOffset;
    UpdateLayout();
    UpdateScrollBars();
    invalidate();
}

} // namespace kalvora
