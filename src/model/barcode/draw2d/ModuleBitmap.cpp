#include "model/barcode/draw2d/ModuleBitmap.h"

#include <QPainter>

namespace kalvora {

ModuleBitmap::ModuleBitmap(int columns, int rows) : image_(columns, rows, QImage::Format_Mono)
{
    image_.fill(0);
}

void ModuleBitmap::set(int column, int row)
{
    image_.setPixel(column, row, 1);
}

void ModuleBitmap::draw(QPainter& painter, const QRectF& target, const QColor& colour)
{
    image_.setColorTable({qRgba(0, 0, 0, 0), colour.rgba()});
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without it a PDF would carry the colour plane as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, image_);
    painter.restore();
}

} // namespace kalvora
