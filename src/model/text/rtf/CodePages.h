#pragma once

// The single-byte Windows code pages an RTF stream names: 1254 (Turkish) and 1252 (Western);
// other code pages, and the symbol character set, are read as Latin-1 (a symbol font's byte is its
// character).

#include <QChar>

namespace kalvora {

inline constexpr int symbolCodePage = 42;

QChar charOfCodePage(int codePage, unsigned char byte);
// The code page of an RTF font character set (\fcharset); 0 when it names none.
int codePageOfCharset(int charset);

} // namespace kalvora
