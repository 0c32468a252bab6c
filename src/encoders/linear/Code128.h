#pragma once

#include "encoders/linear/TAnaBarkod.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// Code 128 with automatic code sets or one fixed set. It never makes SHIFT or FNC symbols.
namespace kalvora::encoders {

// One symbol of the encoding: a data character ("a"), a digit pair ("12") or an inserted
// symbol ("START_B", "CODE_C"), with its symbol value.
struct Code128Token {
    std::array<char, 8> chars{};
    std::uint8_t length = 0;
    std::uint8_t value = 0;

    Code128Token() = default;
    Code128Token(std::string_view text, int symbolValue);
    std::string_view text() const { return {chars.data(), length}; }
};

class TBarkodCode128 : public TAnaBarkod {
public:
    enum class Tipler { tDYNAMIC = 0, tA = 1, tB = 2, tC = 3 };

    TBarkodCode128();
    Tipler Tipi = Tipler::tDYNAMIC;

    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

    // The symbols of the last successful Encode, start first, without check and stop.
    const std::vector<Code128Token>& Tokens() const { return tokens_; }
    int CheckValue() const;

private:
    bool Allowed(unsigned char c) const;
    void TokenizeSingle();
    void TokenizeDigitPairs();
    void Emit(char set, std::string_view text);

    std::vector<Code128Token> tokens_;
    char currentSet_ = 0; // 'A', 'B', 'C', or 0 before the start symbol
};

class TBarkodCode128A : public TBarkodCode128 {
public:
    TBarkodCode128A() { Tipi = Tipler::tA; }
};

class TBarkodCode128B : public TBarkodCode128 {
public:
    TBarkodCode128B() { Tipi = Tipler::tB; }
};

class TBarkodCode128C : public TBarkodCode128 {
public:
    TBarkodCode128C() { Tipi = Tipler::tC; }
};

} // namespace kalvora::encoders
