#pragma once

#include <memory>

namespace kalvora {
class BlockDocument;
}

namespace kalvora::app {

// The label "Yeni" makes: millimetres, an 80 x 40 label on a 210 x 297 sheet of 6 rows and
// 2 columns, margins 15 and gaps 4, portrait, no blocks.
std::unique_ptr<BlockDocument> makeDefaultLabel();

} // namespace kalvora::app
