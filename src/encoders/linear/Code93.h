#pragma once

#include "encoders/linear/TAnaBarkod.h"

#include <array>
#include <string_view>

// Code 93 with its two check characters, standard set or full ASCII.
namespace kalvora::encoders {

namespace code93 {
// The 47 symbols by value; the shift symbols ($) (%) (/) (+) (values 43-46) are kept under
// the characters '(' ')' '#' '@'.
inline constexpr std::string_view Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%()#@";
extern const std::array<std::string_view, 47> Patterns;
inline constexpr std::string_view StartStop = "101011110";
int ValueOf(char c); // -1 when the character has no symbol
} // namespace code93

class TBarkodCode93 : public TAnaBarkod {
public:
    enum class Tipler { tStandart, tExtended };

    TBarkodCode93();
    Tipler Tipi = Tipler::tStandart;

    bool Encode(std::string& pattern) override;
    LinearLayout Layout(const std::string& pattern) const override;

private:
    bool Symbols(std::string& symbols);
};

class TBarkodCode93Ext : public TBarkodCode93 {
public:
    TBarkodCode93Ext() { Tipi = Tipler::tExtended; }
};

} // namespace kalvora::encoders
