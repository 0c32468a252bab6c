#include "app/mainwindow/ZoomRules.h"

#include <cmath>

namespace kalvora::app {

float zoomIn(float scale)
{
    return scale + 0.1f;
}

float zoomOut(float scale)
{
    if (double(scale) > 0.2)
        return float(double(scale) - 0.1);
    return scale;
}

QString zoomBoxText(float scale)
{
    return QString::number(std::trunc(double(scale) * 100.0), 'f', 0);
}

float zoomFromBoxText(const QString& text)
{
    bool ok = false;
    const int percent = text.trimmed().toInt(&ok);
    return ok ? float(percent / 100.0) : 1.0f;
}

float fitLongerSide(double labelWidthPixels, double labelHeightPixels, int viewerWidth, int viewerHeight)
{
    const bool wide = labelWidthPixels >= labelHeightPixels;
    const double p = wide ? labelWidthPixels : labelHeightPixels;
    const double s = wide ? viewerWidth : viewerHeight;
    if (p <= 0)
        return 1.0f;
    return float(s / p - 0.02);
}

} // namespace kalvora::app
