#pragma once

// Small offscreen canvases for checking what the styles paint.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

namespace kalvora::test {

inline QImage whiteCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Paints on a white canvas through a painter set up by `draw` (antialiasing off, so that
// pixels are either in or out).
inline QImage render(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image = whiteCanvas(width, height);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

inline bool isInk(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

inline int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace kalvora::test
