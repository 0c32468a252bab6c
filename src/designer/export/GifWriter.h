#pragma once

#include <QByteArray>
#include <QImage>

namespace kalvora::app {

// A GIF87a of the image in the 216 colours of the 6x6x6 cube (black and white exact), its LZW
// stream made of literal codes only: larger than a compressing writer's, readable by any reader.
QByteArray gifBytes(const QImage& image);

} // namespace kalvora::app
