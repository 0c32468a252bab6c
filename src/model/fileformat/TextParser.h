#pragma once

#include "model/fileformat/ObjectSink.h"

#include <QByteArrayView>

namespace kalvora::fileformat {

// Parses a whole object text into a tree. Throws ReadError with "... on line N" at the first
// syntax error. Text after the root object's "end" is ignored.
ObjectNode parseObjectText(QByteArrayView text);
// The same, streamed into a sink as it is read.
void parseObjectText(QByteArrayView text, ObjectSink& sink);

// How deep objects and values may nest before the parser refuses the text.
constexpr int MaxNesting = 256;

} // namespace kalvora::fileformat
