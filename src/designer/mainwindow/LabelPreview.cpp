/*
 * Shows a label design as a centred, scaled preview and emits clicked on a left-button release
 * inside the widget. Loading or setting a document replaces the owned one and repaints. fitLabel
 * turns the paper size into pixels through pixelsPerUnit and asks fitLabelZoom for a zoom, which
 * paintEvent multiplies back in when mapping document units to the screen.
 */
#include "designer/mainwindow/LabelPreview.h"

#include "model/document/BlockDocument.h"
#include "model/document/ViewMetrics.h"
#include "model/fileformat/DesignFile.h"
#include "model/fileformat/ReadError.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kalvora::app {

float fitLabelZoom(double labelWidthPixels, double labelHeightPixels, int viewerWidth, int viewerHeight)
{
    // Guards the divisions below against a zero-sized or negative label.
    if (labelWidthPixels <= 0 || labelHeightPixels <= 0)
        return 1.0f;
    const double across = viewerWidth / labelWidthPixels;
    const double down = viewerHeight / labelHeightPixels;
    // For a 400×200 pixel label in a 300×300 viewer, across is 0.75 and down is 1.5, so the zoom
    // is 0.75 - 0.02 = 0.73.
    return float(std::min(across, down) - 0.02);
}

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent) {}

LabelPreview::~LabelPreview() = default;

bool LabelPreview::loadFromFile(const QString& path)
{
    // A fresh document is read, so a failed read cannot leave a half-loaded one on screen. Only
    // ReadError is caught; any other exception propagates to the caller.
    auto document = std::make_unique<BlockDocument>();
    try {
        fileformat::LoadFromTextFile(*document, path);
    } catch (const fileformat::ReadError&) {
        setDocument(nullptr);
        return false;
    }
    setDocument(std::move(document));
    return true;
}

void LabelPreview::setDocument(std::unique_ptr<BlockDocument> document)
{
    m_document = std::move(document);
    update();
}

void LabelPreview::setScale(float scale)
{
    m_scale = scale;
    update();
}

double LabelPreview::pixelsPerUnit() const
{
    if (!m_document)
        return 1.0;
    // Screen pixels per document unit: the screen's logical DPI divided by the number of the
    // document's units per inch.
    return logicalDpiX() / unitsPerInch(m_document->unitType());
}

void LabelPreview::fitLabel()
{
    if (!m_document)
        return;
    const double k = pixelsPerUnit();
    const PaperOptions& paper = m_document->Paper();
    setScale(fitLabelZoom(paper.Width * k, paper.Height * k, width(), height()));
}

void LabelPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_document)
        return;
    const double perUnit = pixelsPerUnit() * m_scale;
    const PaperOptions& paper = m_document->Paper();
    const QSizeF label(paper.Width * perUnit, paper.Height * perUnit);
    const QPointF origin((width() - label.width()) / 2, (height() - label.height()) / 2);
    painter.fillRect(QRectF(origin, label), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.scale(perUnit, perUnit);
    painter.setClipRect(QRectF(0, 0, paper.Width, paper.Height));
    // PixelSize is shared state. It is set to one screen pixel in document units for this paint
    // and restored afterwards, so other painters keep their value.
    const float previousPixel = PixelSize;
    PixelSize = float(1.0 / perUnit);
    m_document->PaintDocument(painter);
    PixelSize = previousPixel;
}

void LabelPreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kalvora::app
