#include "encoders/linear/Codabar.h"

#include "encoders/linear/ElementPatterns.h"
#include "encoders/linear/LinearMessages.h"

#include <array>

namespace kalvora::encoders {

namespace {

// The last character, a space, has no pattern: it only widens the gap after the character
// before it.
constexpr std::string_view Characters = "0123456789-$:/.+ABCD ";

// Seven elements per character, bar first, '1' wide (EN 798). '+' has three wide bars like
// ':' '/' '.', so it is 10 modules wide; a five-wide '+' of 12 modules is no Codabar
// character and readers reject the symbol.
constexpr std::array<std::string_view, 20> Elements = {
    "0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001", "0100100", "0110000", "1001000",
    "0001100", "0011000", "1000101", "1010001", "1010100", "0010101", "0011010", "0101001", "0001011", "0001110"};

bool IsStartStop(char c)
{
    return c == 'A' || c == 'B' || c == 'C' || c == 'D';
}

} // namespace

TBarkodCodabar::TBarkodCodabar()
{
    Kod = "40329574";
    XBoyut = 1;
    XDpi = YDpi = 203;
    Yukseklik = 25.5;
}

bool TBarkodCodabar::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    for (char c : Kod)
        if (Characters.find(c) == std::string_view::npos)
            return Fail(messages::GecersizDeger);
    // Only upper-case A-D pass the set test, so upper-casing the last character changes nothing.
    if (!IsStartStop(Kod.back()))
        return Fail(messages::GecersizDeger);
    pattern.clear();
    pattern.reserve(Kod.size() * 13);
    for (char c : Kod) {
        const std::size_t index = Characters.find(c);
        if (index < Elements.size())
            AppendElements(pattern, Elements[index], 2);
        pattern += '0';
    }
    pattern.pop_back();
    return true;
}

LinearLayout TBarkodCodabar::Layout(const std::string& pattern) const
{
    return LineTextLayout(pattern, Kod);
}

} // namespace kalvora::encoders
