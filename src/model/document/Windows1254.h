#pragma once

// Qt forms of the Windows-1254 (Turkish ANSI) conversions of the encoder library.

#include <QByteArray>
#include <QString>

namespace kalvora {

// Every byte has a character, so bytes survive the way there and back.
QString windows1254ToUnicode(const QByteArray& bytes);
// Characters the code page lacks become '?'.
QByteArray unicodeToWindows1254(const QString& text);

} // namespace kalvora
