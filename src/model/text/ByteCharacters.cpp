/*
 * Maps each byte to one character and back, keeping a byte stream intact inside a QString.
 */
#include "model/text/ByteCharacters.h"

namespace kalvora {

QString charactersOfBytes(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray bytesOfCharacters(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode() & 0xFF);
    return bytes;
}

} // namespace kalvora
