/*
 * Converts between Qt strings and Windows-1254 bytes through the encoder library, mapping one byte
 * to one UTF-16 unit on reading.
 */
#include "model/document/Windows1254.h"

#include "encoders/common/Windows1254.h"

namespace kalvora {

QString windows1254ToUnicode(const QByteArray& bytes)
{
    // Sized to the byte count, and the loop writes every slot.
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(encoders::windows1254ToUnicode(static_cast<std::uint8_t>(bytes[i])));
    return out;
}

QByteArray unicodeToWindows1254(const QString& text)
{
    const std::string bytes = encoders::encodeWindows1254(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace kalvora
