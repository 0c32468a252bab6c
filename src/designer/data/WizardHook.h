#pragma once

#include <functional>

class QWidget;

namespace kalvora {
class PaperOptions;
}

namespace kalvora::app {

// Runs the connection wizard on a design's options: true when it finished and wrote the source
// into them. Empty when the designer has no wizard; the steps that would show it then do nothing.
using ConnectionWizard = std::function<bool(QWidget* parent, PaperOptions& paper)>;

} // namespace kalvora::app
