#pragma once

#include <QImage>

namespace kalvora {

class BlockDocument;

// The label as designed (design-time content) on white, the image exactly the label's width and
// height at `dpi` dots per inch.
QImage renderLabelImage(BlockDocument& document, int dpi);

} // namespace kalvora
