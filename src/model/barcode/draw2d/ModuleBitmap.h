#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

namespace kalvora {

// A grid of modules as a one-bit picture: a set module is dark and drawn in the given colour,
// a clear one lets the background show through. Drawn without smoothing, the whole symbol
// reaches a PDF as one small image instead of a path of hundreds of rectangles, and a raster
// target samples it module for module. A PDF gets it as a one-bit stencil filled with the colour.
class ModuleBitmap {
public:
    ModuleBitmap(int columns, int rows);

    void set(int column, int row);
    int columns() const { return image_.width(); }
    int rows() const { return image_.height(); }

    // The grid stretched over target, each module target.width() / columns wide.
    void draw(QPainter& painter, const QRectF& target, const QColor& colour);

private:
    QImage image_;
};

} // namespace kalvora
