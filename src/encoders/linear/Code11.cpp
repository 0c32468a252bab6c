/*
 * Encodes Code 11 as a module string. The value's digits and dashes come first, then two check
 * characters. Each character is followed by a narrow space, and the whole run is framed by the
 * start/stop pattern. The drawn text is the value without its check characters.
 */
#include "encoders/linear/Code11.h"

#include "encoders/linear/LinearMessages.h"

#include <array>

namespace kalvora::encoders {

namespace {

constexpr std::string_view Characters = "0123456789-";
// Module strings, wide elements two modules wide.
constexpr std::array<std::string_view, 11> Patterns = {"101011",  "1101011", "1001011", "1100101", "1011011", "1101101",
                                                       "1001101", "1010011", "1101001", "110101",  "101101"};
constexpr std::string_view StartStop = "1011001";

int ValueOf(char c)
{
    return c == '-' ? 10 : c - '0';
}

} // namespace

// The running sum is kept mod 11 at each step, and the weights cycle back to 1 after maxWeight.
// For "12" with maxWeight 10, the sum is 2x1 + 1x2 = 4, giving '4'. A sum of 10 gives '-'.
char Code11Check(std::string_view text, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        sum = (sum + ValueOf(*it) * weight) % 11;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum == 10 ? '-' : static_cast<char>('0' + sum);
}

Tbarkodcode11::Tbarkodcode11()
{
    Kod = "40329574";
    XBoyut = 1;
    XDpi = YDpi = 203;
    Yukseklik = 25.5;
}

bool Tbarkodcode11::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    for (char c : Kod)
        if (Characters.find(c) == std::string_view::npos)
            return Fail(messages::GecersizDeger);
    std::string text = Kod;
    text += Code11Check(text, 10);
    // K is computed over the value plus C, with weights up to 9. Continuing "12", K over "124" is
    // 4x1 + 2x2 + 1x3 = 11, which is 0.
    text += Code11Check(text, 9);
    pattern.clear();
    pattern.reserve(text.size() * 8 + 16);
    pattern += StartStop;
    pattern += '0';
    for (char c : text) {
        pattern += Patterns[static_cast<std::size_t>(ValueOf(c))];
        pattern += '0';
    }
    pattern += StartStop;
    return true;
}

LinearLayout Tbarkodcode11::Layout(const std::string& pattern) const
{
    return LineTextLayout(pattern, Kod);
}

} // namespace kalvora::encoders
