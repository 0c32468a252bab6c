#pragma once

#include "model/document/UnitType.h"

#include <QString>

namespace kalvora {
class Block;
class PaperOptions;
} // namespace kalvora

namespace kalvora::app {

// Status bar panel 0: "Yazıcı: NAME (DPIXxDPIY)".
QString printerPanelText(const PaperOptions& paper);

// Panel 1: "X: .. Y: .. Genişlik: .. Yükseklik: .. Açı: ..°" of the focused block, lengths in the
// view's unit with the locale's separators; empty without a focused block.
QString blockGeometryPanelText(const Block* focused, UnitType unit);
// Panel 2: the focused block's name; empty without one.
QString blockNamePanelText(const Block* focused);

} // namespace kalvora::app
