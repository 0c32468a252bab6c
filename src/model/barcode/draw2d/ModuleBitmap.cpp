#include "model/barcode/draw2d/ModuleBitmap.h"

#include <QPaintEngine>
#include <QPainter>

namespace kalvora {

namespace {

// The colour table a PDF writer takes for a stencil: bit 0 is painted with the pen, bit 1 is left
// alone. Any other table makes it write the picture as a colour plane with a transparency mask.
const QList<QRgb> StencilTable = {qRgb(0, 0, 0), qRgb(255, 255, 255)};

bool writesPdf(QPainter& painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

} // namespace

// Dark modules are bit 0, so that the same bits serve a PDF stencil and a raster picture.
ModuleBitmap::ModuleBitmap(int columns, int rows) : image_(columns, rows, QImage::Format_Mono)
{
    image_.fill(1);
}

void ModuleBitmap::set(int column, int row)
{
    image_.setPixel(column, row, 0);
}

void ModuleBitmap::draw(QPainter& painter, const QRectF& target, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without it a PDF would carry the colour plane as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (writesPdf(painter)) {
        image_.setColorTable(StencilTable);
        painter.setPen(colour);
    } else {
        image_.setColorTable({colour.rgba(), qRgba(0, 0, 0, 0)});
    }
    painter.drawImage(target, image_);
    painter.restore();
}

} // namespace kalvora
