/*
 * Converts UTF-16 text into the bytes of a chosen QR character set: Windows-1254 through a shared
 * encoder, 7-bit ASCII, UTF-16 little-endian, or UTF-8 built here from surrogate pairs and single
 * code units.
 */
#include "encoders/qr/TKarakterSet.h"

#include "encoders/common/Windows1254.h"

namespace kalvora::encoders {
namespace {

// Writes one code point as 1 to 4 UTF-8 bytes; for example U+00E9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    // Three bytes cover any single UTF-16 unit and a pair takes four bytes for two units, so this
    // reserve is never too small.
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        const bool high = u >= 0xD800 && u < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // A high/low pair joins into one code point: D83D DE00 gives 0x1F600.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, u >= 0xD800 && u < 0xE000 ? 0xFFFD : u);
        }
    }
    return out;
}

} // namespace

std::string encodeText(std::u16string_view text, TKarakterSet set)
{
    std::string out;
    switch (set) {
    case TKarakterSet::cANSI: return encodeWindows1254(text);
    case TKarakterSet::cASCII:
        for (char16_t u : text)
            out += u < 0x80 ? char(u) : '?';
        return out;
    case TKarakterSet::cUNICODE:
        for (char16_t u : text) {
            // Low byte first, then high byte.
            out += char(u & 0xFF);
            out += char(u >> 8);
        }
        return out;
    case TKarakterSet::cUTF8: break;
    }
    return toUtf8(text);
}

} // namespace kalvora::encoders
