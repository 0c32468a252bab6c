#pragma once

#include "fileformat/ObjectTree.h"

namespace kalvora {
class BlockDocument;
class Persistent;
}

namespace kalvora::fileformat {

// The tree of a document: its properties by the writing rules, then its Root and every block.
ObjectNode documentTree(const BlockDocument& document);
// The written properties of one object (a collection item, a sub-object) under a path prefix.
void appendProperties(const Persistent& object, const QByteArray& prefix, std::vector<PropertyNode>& out);

} // namespace kalvora::fileformat
