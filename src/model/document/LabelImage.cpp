#include "model/document/LabelImage.h"

#include "model/document/BlockDocument.h"
#include "model/document/ViewMetrics.h"

#include <QPainter>

#include <cmath>

namespace kalvora {

QImage renderLabelImage(BlockDocument& document, int dpi)
{
    const UnitType unit = document.unitType();
    const double perUnit = dpi / unitsPerInch(unit); // device pixels per document unit
    const PaperOptions& paper = document.Paper();
    const int width = std::max(1, int(std::lround(paper.Width * perUnit)));
    const int height = std::max(1, int(std::lround(paper.Height * perUnit)));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);

    const float previousPixel = PixelSize;
    PixelSize = float(1.0 / perUnit);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(perUnit, perUnit);
    document.PaintDocument(painter);
    painter.end();
    PixelSize = previousPixel;
    return image;
}

} // namespace kalvora
