#pragma once

#include <QString>

namespace kalvora::app {

// The zoom commands of the main window. The zoom is kept in single precision and compared in
// full precision, as the view keeps it.

// "Büyüt": one tenth more, without limit.
float zoomIn(float scale);
// "Küçült": one tenth less while the zoom is above 0.2.
float zoomOut(float scale);
// What the zoom box shows: the whole part of the zoom in per cent.
QString zoomBoxText(float scale);
// The zoom the box's text asks for: the number / 100, or 1 when it is not a whole number.
float zoomFromBoxText(const QString& text);

// The zoom at which a label fits a viewer with a small margin: s / p - 0.02 for the side that
// limits it, where p is that side of the label in pixels at zoom 1 and s the viewer's side.
float fitLabelZoom(double labelWidthPixels, double labelHeightPixels, int viewerWidth, int viewerHeight);

} // namespace kalvora::app
