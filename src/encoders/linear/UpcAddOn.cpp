/*
 * Encodes the 2- and 5-digit add-on symbols as a start guard, then each digit in seven modules
 * with a parity picked from the data, with a two-module separator between digits. The five-digit
 * class reuses the two-digit Layout, which puts the text above the bars.
 */
#include "encoders/linear/UpcAddOn.h"

#include "encoders/linear/DigitRules.h"
#include "encoders/linear/EanUpcTables.h"
#include "encoders/linear/LinearMessages.h"

namespace kalvora::encoders {

TbarkodUPC2Digit::TbarkodUPC2Digit()
{
    Kod = "12";
    Yukseklik = 25;
}

bool TbarkodUPC2Digit::Encode(std::string& pattern)
{
    Reset();
    if (CharCount(Kod) != 2)
        return Fail(messages::EkUzunlukGecersiz);
    if (!AllDigits(Kod))
        return Fail(messages::SayisalOlmali);
    const int value = (Kod[0] - '0') * 10 + (Kod[1] - '0');
    // The value modulo 4 picks the parity row; for example, 12 gives 12 % 4 = 0, row 0. The
    // pattern is 4 + 7 + 2 + 7 = 20 modules.
    const std::string_view parity = eanupc::AddOn2Parity[value % 4];
    pattern = "1011";
    eanupc::AppendWithParity(pattern, std::string_view(Kod).substr(0, 1), parity.substr(0, 1));
    pattern += "01";
    eanupc::AppendWithParity(pattern, std::string_view(Kod).substr(1, 1), parity.substr(1, 1));
    return true;
}

bool TbarkodUP52Digit::Encode(std::string& pattern)
{
    Reset();
    if (CharCount(Kod) != 5)
        return Fail(messages::EkUzunlukGecersiz);
    if (!AllDigits(Kod))
        return Fail(messages::SayisalOlmali);
    auto d = [this](int i) { return Kod[static_cast<std::size_t>(i)] - '0'; };
    // Weights 3 and 9 alternate from the first digit; for example, 52495 gives 3*(5+4+5) + 9*(2+9)
    // = 141, so row 1. The pattern is 4 + 5*7 + 4*2 = 47 modules.
    const int check = (3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10;
    const std::string_view parity = eanupc::AddOn5Parity[check];
    pattern = "1011";
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0)
            pattern += "01";
        eanupc::AppendWithParity(pattern, std::string_view(Kod).substr(i, 1), parity.substr(i, 1));
    }
    return true;
}

LinearLayout TbarkodUPC2Digit::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    // Without text, t is 0 and the bars are passed 0 and the full Yukseklik. With text, the band
    // from 0 to t above them holds the digits.
    const double t = YaziGoster ? TextHeight() : 0;
    layout.barMode = BarMode::Path;
    layout.textMode = TextMode::Path;
    layout.textHeight = t;
    layout.symbolWidth = static_cast<double>(pattern.size()) * XBoyut;
    AddModuleBars(layout, pattern, t, Yukseklik - t);
    if (YaziGoster)
        layout.texts.push_back(TextLine(Kod, layout.symbolWidth, 0, t));
    return layout;
}

} // namespace kalvora::encoders
