#pragma once

#include "fileformat/ObjectTree.h"

namespace kalvora::fileformat {

// The object text of a tree: ASCII with CR LF line ends, two spaces per level, the whole text
// formed before it is returned. A UTF-8 byte-order mark leads when an identifier needs it.
QByteArray writeObjectText(const ObjectNode& root);

} // namespace kalvora::fileformat
