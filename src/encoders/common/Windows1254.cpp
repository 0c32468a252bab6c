/*
 * Decodes with two small tables, kHigh80 for 0x80-0x9F and kTurkish for the six changed bytes
 * above 0x9F; every other byte stands for itself. Encoding inverts this by trying identity first
 * and then searching both tables, and encodeWindows1254 applies it to each code unit.
 */
#include "encoders/common/Windows1254.h"

#include <array>

namespace kalvora::encoders {
namespace {

// Code points of bytes 0x80-0x9F.
constexpr std::array<char16_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178, // 98-9F
};

// The six bytes of 0xA0-0xFF that differ from Latin-1.
struct Turkish {
    std::uint8_t byte;
    char16_t unit;
};
constexpr std::array<Turkish, 6> kTurkish = {{
    {0xD0, 0x011E},
    {0xDD, 0x0130},
    {0xDE, 0x015E},
    {0xF0, 0x011F},
    {0xFD, 0x0131},
    {0xFE, 0x015F},
}};

} // namespace

char16_t windows1254ToUnicode(std::uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh80[byte - 0x80];
    for (const Turkish& t : kTurkish)
        if (t.byte == byte)
            return t.unit;
    return byte;
}

std::optional<std::uint8_t> unicodeToWindows1254(char16_t unit)
{
    if (unit < 0x80)
        return std::uint8_t(unit);
    if (unit >= 0xA0 && unit <= 0xFF) {
        // A round trip through the decoder decides. U+00C7 decodes back to itself and is kept,
        // while U+00D0 fails because byte 0xD0 decodes to U+011E.
        if (windows1254ToUnicode(std::uint8_t(unit)) == unit)
            return std::uint8_t(unit);
        return std::nullopt; // Ð Ý Þ ð ý þ gave way to the Turkish letters
    }
    // Units 0x80-0x9F and those above 0xFF arrive here. U+20AC finds 0x80 and U+0081 finds 0x81,
    // but U+0080 is in neither table and gets nothing.
    for (int i = 0; i < 32; ++i)
        if (kHigh80[i] == unit)
            return std::uint8_t(0x80 + i);
    for (const Turkish& t : kTurkish)
        if (t.unit == unit)
            return t.byte;
    return std::nullopt;
}

std::string encodeWindows1254(std::u16string_view text)
{
    std::string bytes;
    // Each code unit gives exactly one byte, so the reserve is exact.
    bytes.reserve(text.size());
    for (char16_t unit : text)
        bytes.push_back(char(unicodeToWindows1254(unit).value_or('?')));
    return bytes;
}

} // namespace kalvora::encoders
