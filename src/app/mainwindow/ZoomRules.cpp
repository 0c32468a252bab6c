/*
 * Pure functions for the zoom steps, for the zoom box text in both directions, and for the zoom
 * that fits a label to the viewer.
 */
#include "app/mainwindow/ZoomRules.h"

#include <algorithm>
#include <cmath>

namespace kalvora::app {

float zoomIn(float scale)
{
    return scale + 0.1f;
}

float zoomOut(float scale)
{
    // Because 0.2f is stored as 0.2000000030, it is still above the double 0.2, so one more step
    // to about 0.1 is taken.
    if (double(scale) > 0.2)
        return float(double(scale) - 0.1);
    return scale;
}

QString zoomBoxText(float scale)
{
    // Truncates rather than rounds, so 0.7f (0.69999999) shows as 69.
    return QString::number(std::trunc(double(scale) * 100.0), 'f', 0);
}

float zoomFromBoxText(const QString& text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    return ok ? float(percent / 100.0) : 1.0f;
}

float fitLabelZoom(double labelWidthPixels, double labelHeightPixels, int viewerWidth, int viewerHeight)
{
    if (labelWidthPixels <= 0 || labelHeightPixels <= 0)
        return 1.0f;
    const double across = viewerWidth / labelWidthPixels;
    const double down = viewerHeight / labelHeightPixels;
    // For example, a 400×300 label in an 800×900 viewer gives across 2 and down 3, so the zoom is
    // 1.98.
    return float(std::min(across, down) - 0.02);
}

} // namespace kalvora::app
