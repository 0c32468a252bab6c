/*
 * Encodes Code 93 as a module string. Symbols turns the value into Code 93 characters; in the
 * full-ASCII type, each input character becomes one character or a shift plus a character. Encode
 * maps these to values and appends the C and K check values. It then frames the patterns with the
 * start/stop pattern and a final termination bar. The drawn text is the value itself.
 */
#include "encoders/linear/Code93.h"

#include "encoders/linear/Code39Table.h"
#include "encoders/linear/LinearMessages.h"

#include <vector>

namespace kalvora::encoders {

namespace code93 {

const std::array<std::string_view, 47> Patterns = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000", "100010010",
    "100001010", // 0-9
    "110101000", "110100100", "110100010", "110010100", "110010010", "110001010", "101101000", "101100100", "101100010",
    "100110100", "100011010", "101011000", "101001100", "101000110", "100101100", "100010110", "110110100", "110110010",
    "110101100", "110100110", "110010110", "110011010", "101101100", "101100110", "100110110", "100111010", // A-Z
    "100101110", "111010100", "111010010", "111001010", "101101110", "101110110", "110101110",
    // - . space $ / + %
    "100100110", "111011010", "111010110", "100110010"}; // ($) (%) (/) (+)

// A character's index in Characters is both its symbol value and its index into Patterns. A
// character outside the set gives -1.
int ValueOf(char c)
{
    const std::size_t at = Characters.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

} // namespace code93

namespace {

// The Code 39 full-ASCII sequence with the Code 93 shift symbols in place of '$' '%' '/' '+'.
void AppendFullAscii(std::string& out, unsigned char c)
{
    const std::string_view sequence = code39::FullAscii[c];
    // One-character sequences are copied as they are. Two-character sequences begin with a Code 39
    // shift, which is swapped for the Code 93 shift character. '+' and any other leading character
    // take the default '@'.
    if (sequence.size() == 1) {
        out += sequence;
        return;
    }
    switch (sequence[0]) {
    case '$': out += '('; break;
    case '%': out += ')'; break;
    case '/': out += '#'; break;
    default: out += '@'; break;
    }
    out += sequence[1];
}

// Standard set: the 43 characters and '(' ')' for the shifts ($) and (%). The ampersand and
// the double quote have no symbol of their own in Code 93, so we reject them like any other
// character outside the set rather than draw a symbol we cannot define.
bool InStandardSet(char c)
{
    // Only values 0 to 44 pass, so the symbols at 45 and 46 are refused here and reach a symbol
    // only through AppendFullAscii.
    const int value = code93::ValueOf(c);
    return value >= 0 && value <= 44;
}

// The sum is kept mod 47 at each step, with weights cycling from 1 to maxWeight starting at the
// rightmost value. For the values 1, 2, C is 2x1 + 1x2 = 4, and K over 1, 2, 4 is 4x1 + 2x2 + 1x3
// = 11.
int CheckCharacter(const std::vector<int>& values, int maxWeight)
{
    int sum = 0;
    int weight = 1;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        sum = (sum + *it * weight) % 47;
        weight = weight == maxWeight ? 1 : weight + 1;
    }
    return sum;
}

} // namespace

TBarkodCode93::TBarkodCode93()
{
    Kod = "40329574";
    XBoyut = 1;
    XDpi = YDpi = 203;
    Yukseklik = 25.5;
}

bool TBarkodCode93::Symbols(std::string& symbols)
{
    for (char c : Kod) {
        const auto u = static_cast<unsigned char>(c);
        if (Tipi == Tipler::tExtended) {
            // The full-ASCII type accepts only the printable characters 0x20 to 0x7E.
            if (u < 0x20 || u > 0x7E)
                return Fail(messages::GecersizDeger);
            AppendFullAscii(symbols, u);
        } else {
            if (!InStandardSet(c))
                return Fail(messages::GecersizDeger);
            symbols += c;
        }
    }
    return true;
}

bool TBarkodCode93::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    std::string symbols;
    symbols.reserve(Kod.size() * 2);
    // Symbols has already recorded the failure through Fail.
    if (!Symbols(symbols))
        return false;
    std::vector<int> values;
    values.reserve(symbols.size() + 2);
    for (char c : symbols)
        values.push_back(code93::ValueOf(c));
    values.push_back(CheckCharacter(values, 20));
    // K is computed after C is pushed, so it covers C, with weights up to 15.
    values.push_back(CheckCharacter(values, 15));
    pattern.clear();
    // Each value and the start and stop take nine modules each, plus one module for the
    // termination bar.
    pattern.reserve(9 * (values.size() + 2) + 1);
    pattern += code93::StartStop;
    for (int value : values)
        pattern += code93::Patterns[static_cast<std::size_t>(value)];
    pattern += code93::StartStop;
    pattern += '1';
    return true;
}

LinearLayout TBarkodCode93::Layout(const std::string& pattern) const
{
    return LineTextLayout(pattern, Kod);
}

} // namespace kalvora::encoders
