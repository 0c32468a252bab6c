#include "encoders/linear/TwoOfFive.h"

#include "encoders/linear/DigitRules.h"
#include "encoders/linear/LinearMessages.h"

#include <array>

namespace kalvora::encoders {

namespace {

// Narrow/wide of the five elements of each digit.
constexpr std::array<std::string_view, 10> Digits = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                     "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

} // namespace

void AppendInterleavedPairs(std::string& out, std::string_view digits)
{
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::string_view bars = Digits[static_cast<std::size_t>(digits[i] - '0')];
        const std::string_view spaces = Digits[static_cast<std::size_t>(digits[i + 1] - '0')];
        for (std::size_t e = 0; e < 5; ++e) {
            out.append(bars[e] == 'W' ? 2 : 1, '1');
            out.append(spaces[e] == 'W' ? 2 : 1, '0');
        }
    }
}

TBarkodStandard2of5::TBarkodStandard2of5()
{
    Kod = "40329574";
    Yukseklik = 25.5;
}

bool TBarkodStandard2of5::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    if (!AllDigits(Kod))
        return Fail(messages::GecersizDeger);
    pattern.clear();
    pattern.reserve(Kod.size() * 14 + 15);
    pattern += "11011010";
    for (char c : Kod)
        for (char element : Digits[static_cast<std::size_t>(c - '0')]) {
            pattern.append(element == 'W' ? 3 : 1, '1');
            pattern += '0';
        }
    pattern += "1101011";
    return true;
}

LinearLayout TBarkodStandard2of5::Layout(const std::string& pattern) const
{
    return LineTextLayout(pattern, Kod);
}

TbarkodInterleaved2of5::TbarkodInterleaved2of5()
{
    Kod = "40329574";
    Yukseklik = 25.5;
}

bool TbarkodInterleaved2of5::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    if (!AllDigits(Kod))
        return Fail(messages::GecersizDeger);
    if (Kod.size() % 2 != 0)
        return Fail(messages::GecersizUzunluk);
    pattern.clear();
    pattern.reserve(Kod.size() * 9 + 8);
    pattern += "1010";
    AppendInterleavedPairs(pattern, Kod);
    pattern += "1101";
    return true;
}

LinearLayout TbarkodInterleaved2of5::Layout(const std::string& pattern) const
{
    return LineTextLayout(pattern, Kod);
}

TBarkodITF14::TBarkodITF14()
{
    Kod = "4032957";
    Yukseklik = 25.5;
}

bool TBarkodITF14::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    const std::size_t n = CharCount(Kod);
    if (n != 13 && n != 14)
        return Fail(messages::GecersizUzunluk);
    if (!AllDigits(Kod))
        return Fail(messages::GecersizDeger);
    PutCheckDigit(Kod, 14);
    pattern.clear();
    pattern.reserve(154);
    pattern += "00000000001010";
    AppendInterleavedPairs(pattern, Kod);
    pattern += "11010000000000";
    return true;
}

LinearLayout TBarkodITF14::Layout(const std::string& pattern) const
{
    LinearLayout layout = LineTextLayout(pattern, Kod);
    // The bearer frame: stroked 2 modules wide and centred on this rectangle, so the bottom
    // bearer ends at the foot of the bars and the top one rises one module above the symbol. Its
    // sides stand one module outside the symbol's box: the vertical bearers then lie just outside
    // the ten-module quiet zones, which stay whole (GS1 General Specifications, ITF-14 bearers).
    layout.bearer = LinearRect{-XBoyut, 0, layout.symbolWidth + 2 * XBoyut, Yukseklik - XBoyut - layout.textHeight};
    layout.bearerPenWidth = 2 * XBoyut;
    return layout;
}

} // namespace kalvora::encoders
