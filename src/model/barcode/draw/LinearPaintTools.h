#pragma once

#include <QBrush>
#include <QPen>

namespace kalvora::draw {

// The caller's brushes and pens for one paint of a linear symbol. The caller makes them before
// the paint and frees them after it; the drawing only reads them.
struct LinearPaintTools {
    const QBrush& BarkodBrush; // fills the bars
    const QPen& BarkodPen;     // outlines bars drawn as a path
    const QBrush& YaziBrush;   // fills the human-readable text and the error text
    const QPen& YaziPen;       // outlines text drawn as a path
};

} // namespace kalvora::draw
