#pragma once

// The view's grid: lines on quarter ruler steps, or dots at a fixed spacing. Drawn in client
// pixels, one pixel wide, only where the window shows it.

#include "surface/ViewLayout.h"

#include <QColor>

class QPainter;

namespace kalvora {

struct GridScene {
    ViewMapping mapping;
    ViewLayout layout;
    TViewKind viewKind = TViewKind::vkPage;
    TGridKind kind = TGridKind::gkAuto;
    double rulerStep = 10;
    double hSize = 5;
    double vSize = 5;
    QColor dotColor = Qt::black;
};

// Whether the fixed grid shows at all: both spacings wider than 3 pixels on screen.
bool fixedGridVisible(const GridScene& scene);

void paintGrid(QPainter& painter, const GridScene& scene);

} // namespace kalvora
