#pragma once

// The grips a selected block shows on its enabled points: the area where each one can be hit,
// and how it is drawn on the editor's back buffer.

#include <QRectF>

class QPainter;

namespace kalvora {

class Block;
class BlockPoint;

struct GripLook {
    int gripSize = 8;      // side of a square or round grip, in device-independent pixels
    bool hotArrow = false; // the resize and corner rotation grips as arrow pictures
};

// The hit area of the point, in its block's own coordinates (document units); `pixel` is the
// length of one device-independent pixel in document units.
QRectF gripHitRect(const BlockPoint& point, const GripLook& look, double pixel);

// Draws the grip of `point` of `block`. The painter is set up for world coordinates (document
// units mapped to the back buffer's device-independent pixels); `hot` means the mouse hovers it.
// Pictures turn with the block; squares, circles and diamonds stay upright on screen.
void drawGrip(QPainter& painter, const Block& block, const BlockPoint& point, const GripLook& look, bool hot);

} // namespace kalvora
