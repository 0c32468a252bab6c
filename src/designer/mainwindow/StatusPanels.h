#pragma once

#include <QString>

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app {

// Status bar panel 0: "Yazıcı: NAME (DPIXxDPIY)".
QString printerPanelText(const PaperOptions& paper);

} // namespace kalvora::app
