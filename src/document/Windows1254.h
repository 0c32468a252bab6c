#pragma once

#include <QByteArray>
#include <QString>

namespace kalvora {

// Windows-1254, the Turkish ANSI code page. Every byte has a character (the five unassigned ones
// map to the control characters of the same number), so bytes survive the way there and back.
QString windows1254ToUnicode(const QByteArray& bytes);
// Characters the code page lacks become '?'.
QByteArray unicodeToWindows1254(const QString& text);

} // namespace kalvora
