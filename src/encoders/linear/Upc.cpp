/*
 * Builds the module patterns and drawing layouts of UPC-A and UPC-E symbols, one '0' or '1'
 * character per module. Encode checks Kod, completes or rewrites it and fills the pattern. Layout
 * reads that pattern and the updated Kod, so it belongs after a successful Encode.
 */
#include "encoders/linear/Upc.h"

#include "encoders/linear/DigitRules.h"
#include "encoders/linear/EanJan.h"
#include "encoders/linear/EanUpcTables.h"
#include "encoders/linear/LinearMessages.h"

namespace kalvora::encoders {

TBarkodUPCA::TBarkodUPCA()
{
    Kod = "012345678905";
    XBoyut = 0.5;
    XDpi = YDpi = 600;
    Yukseklik = 25;
}

bool TBarkodUPCA::Encode(std::string& pattern)
{
    Reset();
    std::string_view failure;
    if (!CheckRetailValue(Kod, 12, false, failure))
        return Fail(failure);
    PutCheckDigit(Kod, 12);
    const std::string_view kod = Kod;
    pattern.clear();
    // Nine quiet modules and the start guard (12), six left digits of seven modules (42), the
    // centre guard (5), six right digits (42), and the end guard with nine quiet modules (12) make
    // 113.
    pattern.reserve(113);
    pattern += "000000000101";
    eanupc::AppendWithParity(pattern, kod.substr(0, 6), "LLLLLL");
    pattern += "01010";
    eanupc::AppendRight(pattern, kod.substr(6, 6));
    pattern += "101000000000";
    return true;
}

LinearLayout TBarkodUPCA::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    const double x = XBoyut;
    const double t = TextHeight();
    layout.barMode = BarMode::Path;
    layout.textMode = TextMode::Path;
    layout.textHeight = t;
    layout.symbolWidth = static_cast<double>(pattern.size()) * x;
    // Counted from 1, the ranges 1-19, 55-59 and 95-113 cover the quiet zone, start guard and
    // first digit; the centre guard; and the last digit, end guard and quiet zone. The other bars
    // get Yukseklik - t, the top of the text row.
    AddModuleBars(layout, pattern, 0, Yukseklik, {{1, 19}, {55, 59}, {95, 113}}, Yukseklik - t);
    if (YaziGoster) {
        const std::string_view kod = Kod;
        const double top = Yukseklik - t;
        // The first and last digits go in the quiet zones, and the other ten sit in groups of five
        // under modules 20-54 and 60-94.
        layout.texts.push_back(TextCells(kod.substr(0, 1), x, 9 * x, top, t));
        layout.texts.push_back(TextCells(kod.substr(1, 5), 19 * x, 35 * x, top, t));
        layout.texts.push_back(TextCells(kod.substr(6, 5), 59 * x, 35 * x, top, t));
        layout.texts.push_back(TextCells(kod.substr(11, 1), 104 * x, 7 * x, top, t));
    }
    return layout;
}

std::optional<std::string> SuppressZeros(std::string_view upcA)
{
    // p(n): the digit at position n counted from 1.
    auto p = [upcA](int n) { return upcA[static_cast<std::size_t>(n - 1)]; };
    // The rules are tried in order. For example, 01230000045 plus its check digit has 300 at
    // positions 4-6 and zeros at 5 and 6, so the second rule gives 123453.
    const std::string_view p456 = upcA.substr(3, 3);
    if (p456 == "000" || p456 == "100" || p456 == "200")
        return std::string{p(2), p(3), p(9), p(10), p(11), p(4)};
    if (p(5) == '0' && p(6) == '0')
        return std::string{p(2), p(3), p(4), p(10), p(11), '3'};
    if (p(6) == '0')
        return std::string{p(2), p(3), p(4), p(5), p(11), '4'};
    if (p(11) >= '5')
        return std::string{p(2), p(3), p(4), p(5), p(6), p(11)};
    return std::nullopt;
}

TBarkodUPCE0::TBarkodUPCE0()
{
    Kod = "012345678905";
    XBoyut = 0.5;
    XDpi = YDpi = 600;
    Yukseklik = 25;
}

bool TBarkodUPCE0::Encode(std::string& pattern)
{
    Reset();
    if (Kod.empty())
        return Fail(messages::DegerBos);
    if (Kod[0] != '0' && Kod[0] != '1')
        return Fail(messages::GecersizBaslangic);
    const std::size_t n = CharCount(Kod);
    if (n != 8 && n != 12)
        return Fail(messages::GecersizUzunlukUpcE);
    if (!AllDigits(Kod))
        return Fail(messages::SayisalOlmali);
    if (n == 12) {
        PutCheckDigit(Kod, 12);
        const std::optional<std::string> data = SuppressZeros(Kod);
        if (!data)
            return Fail(messages::UpcEDonusmez);
        // Kod becomes the number system, six data digits and the check digit, the same eight-digit
        // form that an eight-digit input already has.
        Kod = Kod.substr(0, 1) + *data + Kod.substr(11, 1);
    }
    // The last of the eight digits picks the parity row, and for eight-digit input that digit is
    // used as given. Number system 1 swaps every L and G.
    const int check = Kod[7] - '0';
    std::string parity(eanupc::UpcEParity0[check]);
    if (Kod[0] == '1')
        for (char& c : parity)
            c = c == 'L' ? 'G' : 'L';
    pattern.clear();
    pattern.reserve(66);
    pattern += "000000000101";
    eanupc::AppendWithParity(pattern, std::string_view(Kod).substr(1, 6), parity);
    // A six-module end guard and six quiet modules, so 12 + 42 + 12 = 66.
    pattern += "010101000000";
    return true;
}

LinearLayout TBarkodUPCE0::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    const double x = XBoyut;
    const double t = TextHeight();
    layout.barMode = BarMode::Path;
    layout.textMode = TextMode::Path;
    layout.textHeight = t;
    layout.symbolWidth = static_cast<double>(pattern.size()) * x;
    AddModuleBars(layout, pattern, 0, Yukseklik, {{1, 12}, {56, 66}}, Yukseklik - t);
    if (YaziGoster) {
        const std::string_view kod = Kod;
        const double top = Yukseklik - t;
        layout.texts.push_back(TextCells(kod.substr(0, 1), x, 9 * x, top, t));
        layout.texts.push_back(TextCells(kod.substr(1, 6), 13 * x, 42 * x, top, t));
        layout.texts.push_back(TextCells(kod.substr(7, 1), 60 * x, 7 * x, top, t));
    }
    return layout;
}

} // namespace kalvora::encoders
