#pragma once

#include <functional>

class QPainter;

namespace kalvora {

class TBlockViewer;

// Line grid derived from the ruler step, or dot grid with a fixed spacing.
enum class TGridKind : unsigned char { gkAuto, gkFixed };

// The page on a grey desk with a shadow, or a white sheet without bounds.
enum class TViewKind : unsigned char { vkPage, vkBlank };

// A rectangle in document units.
struct FloatRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

// Called while the back buffer is painted, after the page and before the grid; the painter
// works in area coordinates (document units).
using TBlockOnPaint = std::function<void(TBlockViewer& Sender, QPainter& Graphic, const FloatRect& ARect)>;

// Width of each ruler in pixels; the drawing region starts right of and below them.
constexpr int RulerSize = 25;

} // namespace kalvora
