#pragma once

// Byte streams kept in text properties: each byte is one character (codes 0-255).

#include <QByteArray>
#include <QString>

namespace kalvora {

QString charactersOfBytes(const QByteArray& bytes);
// The low byte of each character.
QByteArray bytesOfCharacters(const QString& text);

} // namespace kalvora
