#pragma once

#include "model/document/PaperOptions.h"
#include "surface/RepaintQueue.h"
#include "surface/ViewLayout.h"
#include "surface/ViewTypes.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

#include <memory>
#include <optional>

class QIODevice;

namespace kalvora {

class BlockDocument;

// Shows one label document: the page on a scrollable desk (or a blank sheet) at a zoom, with
// rulers, a grid and the blocks. Owns its document. Everything is drawn into a back buffer; the
// window receives copies of it. Repaint requests from the blocks arrive through the Root's hooks
// and are merged into one paint of the united rectangles.
class TBlockViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TBlockViewer(QWidget* parent = nullptr);
    ~TBlockViewer() override;

    // The document. SetDocument frees the previous one and converts the new one to the view's
    // unit; it may be null.
    BlockDocument* document() const { return m_document.get(); }
    virtual void SetDocument(std::unique_ptr<BlockDocument> document);

    // Loading frees the current document first; on failure the ReadError propagates and the view
    // holds no document. Painting is suppressed while a load runs.
    void LoadFromFile(const QString& path);
    void LoadFromBinaryFile(const QString& path);
    void LoadFromStream(const QByteArray& text);
    void RestoreFromStream(const QByteArray& text);
    // Saving does nothing without a document (and then reports success).
    bool SaveToFile(const QString& path, QString* error = nullptr) const;
    bool SaveToBinaryFile(const QString& path, QString* error = nullptr) const;
    void SaveToStream(QIODevice& stream) const;
    bool isLoading() const { return m_suppress > 0; }

    // Zoom: 1.0 shows the label at its true size for the screen's logical resolution.
    float Scale() const { return m_scale; }
    void setScale(float scale);
    // The zoom commands: one step in or out, then the page's top-left back to the corner.
    void ZoomIn();
    void ZoomOut();

    UnitType unitType() const { return m_unit; }
    virtual void SetUnitType(UnitType unit);

    TGridKind GridKind() const { return m_gridKind; }
    void setGridKind(TGridKind kind);
    double GridHSize() const { return m_gridHSize; }
    void setGridHSize(double size);
    double GridVSize() const { return m_gridVSize; }
    void setGridVSize(double size);
    bool ShowGrid() const { return m_showGrid; }
    void setShowGrid(bool on);
    bool ShowRulers() const { return m_showRulers; }
    void setShowRulers(bool on);
    TViewKind ViewKind() const { return m_viewKind; }
    void setViewKind(TViewKind kind);
    bool Smooth() const { return m_smooth; }
    void setSmooth(bool on);
    bool HorzScrollBar() const { return m_horzScrollBar; }
    void setHorzScrollBar(bool allowed);
    bool VertScrollBar() const { return m_vertScrollBar; }
    void setVertScrollBar(bool allowed);
    // The document's sheet kind and orientation (Custom / Portrait without a document).
    PaperKind Paper() const;
    void setPaper(PaperKind kind);
    PaperOrientation Orientation() const;
    void setOrientation(PaperOrientation orientation);
    void setOnPaint(TBlockOnPaint handler) { m_onPaint = std::move(handler); }
    void SetRulerColor(const QColor& color) { m_rulerColor = color; }
    void SetGridColor(const QColor& color) { m_gridColor = color; }
    const QColor& RulerColor() const { return m_rulerColor; }
    const QColor& GridColor() const { return m_gridColor; }

    // Coordinates: page coordinates in document units <-> client pixels of the viewport.
    QPoint WorldToClient(double x, double y) const;
    QPointF ClientToWorld(int x, int y) const;
    double PixelsToWorld(double pixels) const;
    int WorldToPixels(double length) const;
    double RulerStep() const { return m_rulerStep; }
    ViewMapping mapping() const;
    const ViewLayout& layout() const { return m_layout; }
    QPointF scrollPosition() const { return m_scroll; }

    // Repainting. The Request forms are what the document's hooks call: they are merged and
    // carried out once control returns to the event loop.
    virtual void RepaintAll();
    virtual void RepaintRect(double x1, double y1, double x2, double y2);
    virtual void RefreshRect(double x1, double y1, double x2, double y2);
    void RequestRepaint();
    void RequestRepaintRect(double x1, double y1, double x2, double y2);

    // Scrolling. Codes per axis as in ScrollPage / ScrollEnd; ScrollTo takes a scroll-bar
    // position in hundredths of a unit.
    void ScrollBy(int dx, int dy);
    void ScrollTo(Qt::Orientation axis, int position);
    // Re-lays the view out with the page's top-left at the drawing region's top-left.
    void ResetView();

signals:
    void scaleChanged(float scale);
    void unitChanged(kalvora::UnitType unit);
    // The mouse moved over the view; page coordinates in document units.
    void mousePositionChanged(QPointF page);
    void documentChanged();

protected:
    // Paints the back buffer (clipped during a partial repaint) and the blocks in it.
    virtual void PaintBuffer();
    virtual void PaintContent(QPainter& painter);
    void UpdateLayout();
    void UpdateScrollBars();
    // Marks the buffer stale and schedules a paint of the window.
    void invalidate();

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Suppression;
    void loadWith(const std::function<void(BlockDocument&)>& read);
    void hookDocument();
    void unhookDocument();
    void fixGridSizes();
    void flushRepaints();
    void ensureBuffer();
    void paintRulers(QPainter& painter, const QRegion& region);
    void onBarAction(Qt::Orientation axis, int action);
    void onBarValue(Qt::Orientation axis, int value);
    QRect deviceBounds(double x1, double y1, double x2, double y2) const;
    QRect drawingRect() const;

    std::unique_ptr<BlockDocument> m_document;

    float m_scale = 1.0f;
    UnitType m_unit = UnitType::Millimeter;
    TGridKind m_gridKind = TGridKind::gkAuto;
    double m_gridHSize = 5.0;
    double m_gridVSize = 5.0;
    bool m_showGrid = false;
    bool m_showRulers = true;
    TViewKind m_viewKind = TViewKind::vkPage;
    bool m_smooth = true;
    bool m_horzScrollBar = true;
    bool m_vertScrollBar = true;
    TBlockOnPaint m_onPaint;
    QColor m_rulerColor = Qt::blue;
    QColor m_gridColor = Qt::black;

    ViewLayout m_layout;
    QPointF m_scroll;
    double m_rulerStep = 10;
    QPoint m_mouse;
    int m_wheelPending = 0;

    QImage m_buffer;
    bool m_bufferStale = true;
    QPainter* m_bufferPainter = nullptr;
    std::optional<QRegion> m_clip;
    RepaintQueue m_pending;
    bool m_flushPosted = false;
    int m_suppress = 0;
    bool m_syncingBars = false;
    bool m_shownBefore = false;
};

} // namespace kalvora
