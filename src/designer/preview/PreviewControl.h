#pragma once

#include "designer/preview/PreviewLayout.h"

#include <QAbstractScrollArea>
#include <QPicture>

#include <vector>

namespace kalvora::app {

// A multi-page preview: recorded pages laid out in columns on a grey field, one of them
// selected, shown at a zoom (1 = one page unit per screen pixel), with four mouse modes.
// Raises `changed` when the selection, the mode or the layout (zoom, size, page count) changes.
class TNicePreview : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TNicePreview(QWidget* parent = nullptr);

    // Values of 0 or below are ignored.
    void setPrinterResolution(int x, int y);
    void setPrinterPageSize(int width, int height);
    // The page size in page units from the two values above.
    void recomputePageSize();
    QSizeF pageSize() const { return m_pageSize; }

    // Adds a page recorded in page units and lays the pages out again.
    void addPage(QPicture page);
    int pageCount() const { return int(m_pages.size()); }
    const QPicture& page(int index) const { return m_pages[std::size_t(index)]; }

    int selectedIndex() const { return m_selected; }
    void selectPage(int index);
    PreviewMode mode() const { return m_mode; }
    void setMode(PreviewMode mode);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();
    int columns() const { return m_columns; }

    // Draws a page at 96 dots per inch into a PNG file; false when it cannot be written.
    bool savePage(int index, const QString& file) const;
    // Whether a point of the viewport lies on a page, and which.
    int pageAt(QPoint viewportPoint) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pagePixels() const;
    QPoint contentOffset() const;
    void relayout();
    void applyZoom(double zoom, bool singleColumn);
    void zoomAt(QPoint viewportPoint);
    void paintPage(QPainter& painter, int index, const QRect& place) const;
    void updateCursor();

    std::vector<QPicture> m_pages;
    QSize m_resolution{1, 1};
    QSize m_printerPage{210, 297};
    QSizeF m_pageSize{210, 297};
    int m_selected = -1;
    double m_zoom = 1;
    PreviewMode m_mode = PreviewMode::Normal;
    bool m_singleColumn = false; // the zoom came from fitting a whole page
    int m_columns = 1;
    QPoint m_dragFrom;
    bool m_dragging = false;
};

} // namespace kalvora::app
