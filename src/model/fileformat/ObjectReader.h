#pragma once

#include "model/fileformat/ObjectSink.h"

#include <QByteArrayView>

#include <memory>

namespace kalvora {
class Block;
class BlockDocument;
} // namespace kalvora

namespace kalvora::fileformat {

// Reads a tree into a document whose Root was just reset: the document's properties, then its
// blocks; afterwards every block gets its loaded notification and the Root resolves point
// references. Throws ReadError at the first error; what was read before it stays.
void readDocument(BlockDocument& document, const ObjectNode& root);
// The same straight from object text, without building the tree. The text is checked for
// syntax errors first, so those are reported before any error of meaning.
void readDocumentText(BlockDocument& document, QByteArrayView text);
// A tree whose root object is one block (not a Root): the block with its children, detached,
// after the same loaded notifications. Throws ReadError as readDocument does.
std::unique_ptr<Block> readBlock(const ObjectNode& root);

} // namespace kalvora::fileformat
