/*
 * Maps single bytes of an RTF stream to characters by code page, and RTF font character sets to
 * code pages. The reader feeds the code page of the current font, or its \ansicpg value, into
 * charOfCodePage.
 */
#include "model/text/rtf/CodePages.h"

#include "model/document/Windows1254.h"

#include <array>

namespace kalvora {

namespace {

// Windows-1252 0x80-0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> cp1252High{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                              0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QChar charOfCodePage(int codePage, unsigned char byte)
{
    // An ASCII byte is the same character in every code page handled here.
    if (byte < 0x80)
        return QChar(byte);
    if (codePage == 1254)
        return windows1254ToUnicode(QByteArray(1, char(byte))).at(0);
    // A byte from 0x80 to 0x9F whose table entry is 0 falls through to Latin-1, as does any byte
    // of a code page not handled above.
    if (codePage == 1252 && byte < 0xA0 && cp1252High[byte - 0x80] != 0)
        return QChar(cp1252High[byte - 0x80]);
    return QChar(byte);
}

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 2: return symbolCodePage;
    case 162: return 1254;
    // Any other character set gives 0, and the reader then uses the document's \ansicpg code page.
    default: return 0;
    }
}

} // namespace kalvora
