#pragma once

// Small offscreen pictures of blocks for pixel checks, shared by the document drawing suites.

#include "model/document/Block.h"
#include "GuiApplication.h"
#include "model/document/ViewMetrics.h"

#include <QImage>
#include <QPainter>

namespace kalvora::testing {

// The block painted on white at `perUnit` pixels per document unit over `size` units, on a
// painter without antialiasing unless the block turns it on.
inline QImage paintBlock(Block& block, double perUnit, QSizeF size)
{
    ensureApplication();
    QImage image(int(size.width() * perUnit), int(size.height() * perUnit), QImage::Format_ARGB32);
    image.fill(Qt::white);
    const float previous = PixelSize;
    PixelSize = float(1 / perUnit);
    QPainter painter(&image);
    painter.scale(perUnit, perUnit);
    block.Paint(painter);
    painter.end();
    PixelSize = previous;
    return image;
}

inline bool isInk(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// The bounding box of all dark pixels; empty when there are none.
inline QRect inkBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image, x, y))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

inline int inkCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isInk(image, x, y);
    return n;
}

} // namespace kalvora::testing
