#pragma once

#include <QImage>

#include <functional>

class QPaintDevice;
class QPainter;

namespace kalvora {

class BlockDocument;

// The label as designed (design-time content) on white, the image exactly the label's width and
// height at `dpi` dots per inch.
QImage renderLabelImage(BlockDocument& document, int dpi);

// A white image of `size` pixels that says it has `dpi` dots per inch.
QImage whiteImage(QSize size, int dpi);
// Runs `paint` on the device with a painter scaled to `perUnit` device pixels per document unit,
// antialiased, and PixelSize one device pixel meanwhile.
void paintScaled(QPaintDevice& device, double perUnit, const std::function<void(QPainter&)>& paint);

} // namespace kalvora
