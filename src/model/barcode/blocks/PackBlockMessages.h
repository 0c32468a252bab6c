#pragma once

#include <QString>

namespace kalvora {

// Shown in the error box of a block whose symbology cannot be drawn.
inline QString packUnsupportedMessage()
{
    return QStringLiteral("Hata:\nBu barkod tipi çizilemiyor");
}

// Shown in the error box when the value cannot be encoded, with the encoder's reason.
inline QString packEncodeMessage(const QString& reason)
{
    return QStringLiteral("Hata:\n") + reason;
}

} // namespace kalvora
