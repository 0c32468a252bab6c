/*
 * Encodes Code 128 by first building a list of symbol tokens and then expanding each token's value
 * into modules. Encode checks every character against the chosen set, runs one tokenizer, and
 * appends the check symbol and the stop. Emit is the only place tokens are added, and it inserts a
 * start or code-set switch whenever the set changes, with currentSet_ as the state the tokenizers
 * share. Tokens() and CheckValue() read the list left by the last Encode.
 */
#include "encoders/linear/Code128.h"

#include "encoders/linear/Code128Table.h"
#include "encoders/linear/DigitRules.h"
#include "encoders/linear/LinearMessages.h"

#include <algorithm>

namespace kalvora::encoders {

namespace {

int StartValue(char set)
{
    return set == 'A' ? code128::StartA : set == 'B' ? code128::StartB : code128::StartC;
}

int SwitchValue(char set)
{
    return set == 'A' ? code128::CodeA : set == 'B' ? code128::CodeB : code128::CodeC;
}

int DataValue(char set, std::string_view text)
{
    const auto c = static_cast<unsigned char>(text[0]);
    // Set C tokens are two digit characters, so the value is the pair's number, 00 to 99.
    if (set == 'C')
        return (text[0] - '0') * 10 + (text[1] - '0');
    return set == 'A' ? code128::ValueInA(c) : code128::ValueInB(c);
}

// The set a data token prefers in automatic mode.
char PreferredSet(std::string_view text)
{
    // Two-character tokens are always digit pairs. A single character goes to set A if it is 0x5F
    // or below (digits, upper case, controls) and to set B otherwise, as lower case does.
    if (text.size() == 2)
        return 'C';
    return static_cast<unsigned char>(text[0]) <= 0x5F ? 'A' : 'B';
}

} // namespace

Code128Token::Code128Token(std::string_view text, int symbolValue)
    : length(static_cast<std::uint8_t>(text.copy(chars.data(), chars.size()))),
      value(static_cast<std::uint8_t>(symbolValue))
{}

TBarkodCode128::TBarkodCode128()
{
    Kod = "40329574";
    XBoyut = 1;
    XDpi = YDpi = 203;
    Yukseklik = 25.5;
}

bool TBarkodCode128::Allowed(unsigned char c) const
{
    switch (Tipi) {
    // NUL is refused in every mode, and the automatic mode accepts the union of sets A and B.
    case Tipler::tA: return c >= 0x01 && c <= 0x5F;
    case Tipler::tB: return c >= 0x20 && c <= 0x7E;
    case Tipler::tC: return IsDigit(static_cast<char>(c));
    case Tipler::tDYNAMIC: break;
    }
    return c >= 0x01 && c <= 0x7E;
}

void TBarkodCode128::Emit(char set, std::string_view text)
{
    if (set != currentSet_) {
        static constexpr std::string_view Start[] = {"START_A", "START_B", "START_C"};
        static constexpr std::string_view Switch[] = {"CODE_A", "CODE_B", "CODE_C"};
        // set - 'A' maps 'A', 'B' and 'C' to the indexes 0 to 2 of both name arrays.
        const int index = set - 'A';
        if (currentSet_ == 0)
            tokens_.emplace_back(Start[index], StartValue(set));
        else
            tokens_.emplace_back(Switch[index], SwitchValue(set));
        currentSet_ = set;
    }
    tokens_.emplace_back(text, DataValue(set, text));
}

void TBarkodCode128::TokenizeSingle()
{
    const char set = Tipi == Tipler::tA ? 'A' : 'B';
    const std::string_view kod = Kod;
    for (std::size_t i = 0; i < kod.size(); ++i)
        Emit(set, kod.substr(i, 1));
}

void TBarkodCode128::TokenizeDigitPairs()
{
    const std::string_view kod = Kod;
    // pending holds the index of a digit waiting for a partner. A lone digit still pending when a
    // non-digit or the end arrives is emitted by itself in set A. For "12345" the tokens are
    // START_C, "12", "34", CODE_A, "5".
    std::size_t pending = std::string_view::npos;
    auto flush = [&] {
        if (pending != std::string_view::npos)
            Emit(PreferredSet(kod.substr(pending, 1)), kod.substr(pending, 1));
        pending = std::string_view::npos;
    };
    for (std::size_t i = 0; i < kod.size(); ++i) {
        if (!IsDigit(kod[i])) {
            flush();
            Emit(PreferredSet(kod.substr(i, 1)), kod.substr(i, 1));
        } else if (pending == std::string_view::npos) {
            pending = i;
        } else {
            Emit('C', kod.substr(pending, 2));
            pending = std::string_view::npos;
        }
    }
    flush();
}

int TBarkodCode128::CheckValue() const
{
    return code128::CheckValue(tokens_, [](const Code128Token& token) { return token.value; });
}

bool TBarkodCode128::Encode(std::string& pattern)
{
    Reset();
    tokens_.clear();
    currentSet_ = 0;
    if (Kod.empty())
        return Fail(messages::DegerBos);
    for (char c : Kod)
        if (!Allowed(static_cast<unsigned char>(c)))
            return Fail(messages::GecersizDeger);
    // An odd-length set C value cannot be split entirely into digit pairs, so the object switches
    // to automatic mode, and Tipi stays tDYNAMIC for later calls.
    if (Tipi == Tipler::tC && Kod.size() % 2 != 0)
        Tipi = Tipler::tDYNAMIC;
    // at most one start or switch symbol before every data symbol
    tokens_.reserve(2 * Kod.size());
    if (Tipi == Tipler::tA || Tipi == Tipler::tB)
        TokenizeSingle();
    else
        TokenizeDigitPairs();
    // Each token and the check symbol take 11 modules and the stop takes 13. For "12" the tokens
    // are START_C and "12", so the length is 11 x 3 + 13 = 46.
    pattern.resize(11 * (tokens_.size() + 1) + 13);
    char* out = pattern.data();
    for (const Code128Token& token : tokens_)
        out = std::copy_n(code128::Modules(token.value).data(), 11, out);
    out = std::copy_n(code128::Modules(CheckValue()).data(), 11, out);
    std::copy_n(code128::Modules(code128::Stop).data(), 13, out);
    return true;
}

LinearLayout TBarkodCode128::Layout(const std::string& pattern) const
{
    LinearLayout layout;
    const double t = YaziGoster ? TextHeight() : 0;
    layout.barMode = BarMode::Filled;
    layout.textMode = TextMode::Direct;
    layout.textHeight = t;
    // The pattern holds one character per module.
    layout.symbolWidth = static_cast<double>(pattern.size()) * XBoyut;
    // Bars stop short of the text by a fifteenth of its height, so with t = 15 they are Yukseklik
    // - 16 tall.
    AddModuleBars(layout, pattern, 0, Yukseklik - (t + t / 15));
    if (YaziGoster)
        layout.texts.push_back(TextLine(Kod, layout.symbolWidth, Yukseklik - t, t));
    return layout;
}

} // namespace kalvora::encoders
