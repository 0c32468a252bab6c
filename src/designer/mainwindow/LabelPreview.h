#pragma once

#include <QWidget>

#include <memory>

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

// The zoom at which a label fits a viewer with a small margin: s / p - 0.02 for the side that
// limits it, where p is that side of the label in pixels at zoom 1 and s the viewer's side.
float fitLabelZoom(double labelWidthPixels, double labelHeightPixels, int viewerWidth, int viewerHeight);

// A small read-only picture of a design: the label on white, centred, at a zoom where 1.0 is the
// label's true size on the screen. Used by the start screen and the open dialog. Owns its
// document.
class LabelPreview : public QWidget {
    Q_OBJECT
public:
    explicit LabelPreview(QWidget* parent = nullptr);
    ~LabelPreview() override;

    // Reads the design; false (and no document) when it cannot be read.
    bool loadFromFile(const QString& path);
    void setDocument(std::unique_ptr<BlockDocument> document);
    BlockDocument* document() const { return m_document.get(); }

    float scale() const { return m_scale; }
    void setScale(float scale);
    // Zooms so that the whole label fits the widget.
    void fitLabel();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double pixelsPerUnit() const;

    std::unique_ptr<BlockDocument> m_document;
    float m_scale = 1.0f;
};

} // namespace kalvora::app
