#pragma once

#include "model/document/Block.h"
#include "model/document/InsertMode.h"

#include <memory>

namespace kalvora {

// A new block of the class an insert tool creates, carrying what the tool sets beyond the class's
// own defaults (the texts, the alignment and the symbol font of the text tools); null for the
// select, class and snap-point tools.
std::unique_ptr<Block> newToolBlock(TBlockInsertMode tool);

} // namespace kalvora
