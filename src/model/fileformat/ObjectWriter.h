#pragma once

#include "model/fileformat/ObjectSink.h"

namespace kalvora {
class Block;
class BlockDocument;
class Persistent;
} // namespace kalvora

namespace kalvora::fileformat {

// Sends a document to a sink: its properties by the writing rules, then its Root and every
// block, each block's children in list order.
void writeDocument(const BlockDocument& document, ObjectSink& sink);
// One block as the root object: its properties, then its children, as inside a document.
void writeBlock(const Block& block, ObjectSink& sink);
// The document as a tree.
ObjectNode documentTree(const BlockDocument& document);

} // namespace kalvora::fileformat
