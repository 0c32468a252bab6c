#pragma once

// The binary object stream: "TPF0", then the same tree as the object text with tagged values.

#include "model/fileformat/ObjectSink.h"

#include <QByteArrayView>

#include <functional>

namespace kalvora::fileformat {

QByteArray writeBinaryStream(const ObjectNode& root);
// The stream of whatever `write` sends to the sink it is given.
QByteArray writeBinaryStream(const std::function<void(ObjectSink&)>& write);
// Throws ReadError: "Invalid stream format" without the signature, "Stream read error" when the
// data end early or claim more bytes than there are.
ObjectNode readBinaryStream(QByteArrayView data);

bool looksLikeBinaryStream(QByteArrayView data);

} // namespace kalvora::fileformat
