/*
 * Renders a label to a white raster at a given resolution. renderLabelImage sizes the image from
 * the paper in document units, whiteImage creates and tags the image, and paintScaled draws the
 * document with a painter scaled from units to pixels.
 */
#include "model/document/LabelImage.h"

#include "model/document/BlockDocument.h"
#include "model/document/ViewMetrics.h"

#include <QPainter>

#include <cmath>

namespace kalvora {

QImage renderLabelImage(BlockDocument& document, int dpi)
{
    const UnitType unit = document.unitType();
    // Example: at 300 dpi with 25.4 units per inch, perUnit is about 11.81, so a paper 100 units
    // wide gives 1181 pixels. max keeps a zero-size paper at one pixel.
    const double perUnit = dpi / unitsPerInch(unit); // device pixels per document unit
    const PaperOptions& paper = document.Paper();
    const int width = std::max(1, int(std::lround(paper.Width * perUnit)));
    const int height = std::max(1, int(std::lround(paper.Height * perUnit)));

    QImage image = whiteImage({width, height}, dpi);
    paintScaled(image, perUnit, [&document](QPainter& painter) { document.PaintDocument(painter); });
    return image;
}

QImage whiteImage(QSize size, int dpi)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Example: 300 dpi becomes 11811 dots per metre.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

void paintScaled(QPaintDevice& device, double perUnit, const std::function<void(QPainter&)>& paint)
{
    // PixelSize is shared by all painting, so the old value is put back once the painter has
    // ended.
    const float previousPixel = PixelSize;
    PixelSize = float(1.0 / perUnit);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(perUnit, perUnit);
    paint(painter);
    painter.end();
    PixelSize = previousPixel;
}

} // namespace kalvora
