#pragma once

#include "fileformat/ObjectTree.h"

namespace kalvora {
class BlockDocument;
}

namespace kalvora::fileformat {

// Reads a tree into a document whose Root was just reset: the document's properties, then its
// blocks; afterwards every block gets its loaded notification and the Root resolves point
// references. Throws ReadError at the first error; what was read before it stays.
void readDocument(BlockDocument& document, const ObjectNode& root);

} // namespace kalvora::fileformat
