/*
 * Checks and encodes EAN-13, EAN-8 and their JAN forms as module strings, then lays out the bars
 * with full-height guards and the digits under the short bars. Encode tests Kod with
 * CheckRetailValue and completes it with its check digit, rewriting Kod. It then builds the
 * pattern from the shared L/G/R tables. Layout reads Kod as Encode left it.
 */
#include "encoders/linear/EanJan.h"

#include "encoders/linear/DigitRules.h"
#include "encoders/linear/EanUpcTables.h"
#include "encoders/linear/LinearMessages.h"

namespace kalvora::encoders {

bool CheckRetailValue(const std::string& kod, std::size_t length, bool jan, std::string_view& failure)
{
    // The tests run in a fixed order, so the first one that fails names the error. For EAN-13, 11
    // characters give DegerKisa, 12 or 13 characters pass the length test, and a JAN value is
    // tested for its prefix before its digits.
    const std::size_t n = CharCount(kod);
    if (n > length)
        failure = messages::DegerUzun;
    else if (n == 0)
        failure = messages::DegerBos;
    else if (n < length - 1)
        failure = messages::DegerKisa;
    else if (jan && !(kod.starts_with("49") || kod.starts_with("45")))
        failure = messages::JanOnEki;
    else if (!AllDigits(kod))
        failure = messages::SayisalOlmali;
    else
        return true;
    return false;
}

TBarkodEAN13::TBarkodEAN13()
{
    Kod = "8690050220521";
    XBoyut = 0.5;
    XDpi = YDpi = 600;
    Yukseklik = 25;
}

bool TBarkodEAN13::Encode(std::string& pattern)
{
    Reset();
    std::string_view failure;
    if (!CheckRetailValue(Kod, 13, jan_, failure))
        return Fail(failure);
    // A 12-digit value gets a '0' appended and then replaced. For a 13-digit value, the typed last
    // digit is overwritten by the computed one.
    PutCheckDigit(Kod, 13);
    const std::string_view kod = Kod;
    pattern.clear();
    pattern.reserve(104);
    // Nine light lead-in modules, then the start guard. 12 + 42 + 5 + 42 + 3 gives the 104 modules
    // of FixedModuleCount.
    pattern += "000000000101";
    // The first digit has no bars of its own: it chooses the L/G mix of digits 2 to 7. A first
    // digit of 8 gives "LGLGGL".
    eanupc::AppendWithParity(pattern, kod.substr(1, 6), eanupc::Ean13Parity[kod[0] - '0']);
    pattern += "01010";
    eanupc::AppendRight(pattern, kod.substr(7, 6));
    pattern += "101";
    return true;
}

LinearLayout TBarkodEAN13::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    const double x = XBoyut;
    const double t = TextHeight();
    layout.barMode = BarMode::Filled;
    layout.textMode = TextMode::Direct;
    layout.textHeight = t;
    layout.symbolWidth = static_cast<double>(pattern.size()) * x;
    // Bars inside the lead-in and guard ranges reach Yukseklik. The digit bars stop at the text's
    // top.
    AddModuleBars(layout, pattern, 0, Yukseklik, {{1, 12}, {55, 59}, {101, 104}}, Yukseklik - t);
    if (YaziGoster) {
        const std::string_view kod = Kod;
        const double top = Yukseklik - t;
        // The first digit sits in the nine-module lead-in, left of the start guard.
        layout.texts.push_back(TextCells(kod.substr(0, 1), x, 9 * x, top, t));
        // Starts after the lead-in and guard (12 modules) and spans six 7-module digits.
        layout.texts.push_back(TextCells(kod.substr(1, 6), 12 * x, 42 * x, top, t));
        // Starts after 54 modules and the 5-module centre guard.
        layout.texts.push_back(TextCells(kod.substr(7, 6), 59 * x, 42 * x, top, t));
    }
    return layout;
}

TBarkodEAN8::TBarkodEAN8()
{
    Kod = "40329574";
    Yukseklik = 25;
}

TBarkodJAN8::TBarkodJAN8()
{
    Kod = "49123456";
    jan_ = true;
}

bool TBarkodEAN8::Encode(std::string& pattern)
{
    Reset();
    std::string_view failure;
    if (!CheckRetailValue(Kod, 8, jan_, failure))
        return Fail(failure);
    PutCheckDigit(Kod, 8);
    const std::string_view kod = Kod;
    pattern.clear();
    pattern.reserve(67);
    pattern += "101";
    // The EAN-8 left half is always set L, because no digit carries a parity here.
    eanupc::AppendWithParity(pattern, kod.substr(0, 4), "LLLL");
    pattern += "01010";
    eanupc::AppendRight(pattern, kod.substr(4, 4));
    pattern += "101";
    return true;
}

LinearLayout TBarkodEAN8::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    const double x = XBoyut;
    const double t = TextHeight();
    layout.barMode = BarMode::Filled;
    layout.textMode = TextMode::Direct;
    layout.textHeight = t;
    layout.symbolWidth = static_cast<double>(pattern.size()) * x;
    // The digit bars stop 0.2 text heights above the text's top.
    AddModuleBars(layout, pattern, 0, Yukseklik, {{1, 3}, {32, 35}, {65, 67}}, Yukseklik - 1.2 * t);
    if (YaziGoster) {
        const std::string_view kod = Kod;
        const double top = Yukseklik - t;
        layout.texts.push_back(TextCells(kod.substr(0, 4), 3 * x, 28 * x, top, t));
        // The right digits begin after the start guard, four digits and the centre guard: 3 + 28 +
        // 5 = 36 modules.
        layout.texts.push_back(TextCells(kod.substr(4, 4), 36 * x, 28 * x, top, t));
    }
    return layout;
}

} // namespace kalvora::encoders
