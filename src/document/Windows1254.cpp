/*
 * Converts between Windows-1254 bytes and UTF-16, one byte for each code unit. toUnicode keeps
 * ASCII, maps 0x80-0x9F through a table and six listed bytes to other code points, and passes
 * every other byte through unchanged. fromUnicode searches that mapping in reverse.
 */
#include "document/Windows1254.h"

#include <array>

namespace kalvora {

namespace {

constexpr std::array<char16_t, 32> High80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

char16_t toUnicode(unsigned char b)
{
    if (b < 0x80)
        return b;
    if (b < 0xA0)
        return High80[b - 0x80];
    switch (b) {
    case 0xD0: return 0x011E;
    case 0xDD: return 0x0130;
    case 0xDE: return 0x015E;
    case 0xF0: return 0x011F;
    case 0xFD: return 0x0131;
    case 0xFE: return 0x015F;
    // The remaining bytes from 0xA0 up map to the code point of the same number.
    default: return b;
    }
}

char fromUnicode(char16_t c)
{
    if (c < 0x80)
        return char(c);
    // A linear search of the 128 high bytes for each non-ASCII character; the first byte that
    // matches wins.
    for (int i = 0; i < 0x80; ++i)
        if (toUnicode(static_cast<unsigned char>(0x80 + i)) == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QString windows1254ToUnicode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray unicodeToWindows1254(const QString& text)
{
    // One byte for each UTF-16 unit, so each half of a surrogate pair becomes its own '?'.
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = fromUnicode(text[i].unicode());
    return out;
}

} // namespace kalvora
