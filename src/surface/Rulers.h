#pragma once

// The two rulers along the top and left of the view and the unit corner between them.

#include "surface/ViewLayout.h"

#include <QColor>
#include <QString>

class QPainter;

namespace kalvora {

// The ruler step in document units: the smallest whole number of units at least 50 pixels long,
// dropped to a multiple of 5 (millimetres) and of 10 (above 10); a whole centimetre at least.
double rulerStep(const ViewMapping& m);

// The label of the tick at r (page coordinates): whole units, or whole centimetres for
// centimetre documents (which hold millimetres).
QString rulerLabel(double r, UnitType unit);

// The text of the unit corner.
QString unitCornerText(UnitType unit);

struct RulerScene {
    ViewMapping mapping;
    ViewLayout layout;
    double step = 10;
    QSize client;
    QPoint mouse;     // last mouse position, client pixels
    QColor tickColor; // the ruler colour
    QColor face;      // ruler background
    QColor pageBand;  // the page's extent on the ruler
    QColor cornerText;
};

void paintHorizontalRuler(QPainter& painter, const RulerScene& scene);
void paintVerticalRuler(QPainter& painter, const RulerScene& scene);
void paintUnitCorner(QPainter& painter, const RulerScene& scene);

} // namespace kalvora
