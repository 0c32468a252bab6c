#pragma once

// The arrow pictures of the "hot arrow" grip look, drawn as small vector pictures. Each is laid
// out on a grid of whole pixels and stretched onto the target rectangle, so at one target unit to
// one device pixel its edges fall on pixel boundaries.

#include <QRectF>

class QPainter;

namespace kalvora {

constexpr int ResizePictureSize = 11; // pixels a side
constexpr int RotatePictureSize = 13;
constexpr int GripPictureCount = 8; // four directions, then the same four hot
constexpr int HotPictureOffset = 4;

// Double-headed straight arrows: 0 along / (up-right), 1 horizontal, 2 along \ (down-right),
// 3 vertical; 4 to 7 the same, hot. An index outside 0..7 draws nothing.
void drawResizePicture(QPainter& painter, const QRectF& target, int index);

// Double-headed quarter-circle arrows bulging outwards from a block corner: 0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right; 4 to 7 the same, hot. An index outside 0..7 draws
// nothing.
void drawRotatePicture(QPainter& painter, const QRectF& target, int index);

} // namespace kalvora
