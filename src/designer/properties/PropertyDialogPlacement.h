#pragma once

#include "model/document/UnitType.h"

#include <QPoint>
#include <QRect>

namespace kalvora::properties {

// Where a property dialog opens: 50 pixels below the editor's top, 50 pixels right of the label
// as the editor shows it (`labelWidth` in the document unit at `scale`, `dpi` screen pixels per
// inch), its left edge kept at most the screen width minus the dialog width minus 5 pixels.
QPoint propertyDialogPosition(QPoint editorTopLeft, double labelWidth, UnitType unit, double scale, double dpi,
                              int dialogWidth, int screenWidth);

} // namespace kalvora::properties
