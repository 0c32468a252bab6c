/*
 * Holds the EAN/UPC digit patterns and parity tables, and appends digits to a module string by
 * them. Each pattern is seven modules, '1' dark and '0' light. Each R pattern is the matching L
 * pattern with every module inverted.
 */
#include "encoders/linear/EanUpcTables.h"

namespace kalvora::encoders::eanupc {

const std::array<std::string_view, 10> L = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const std::array<std::string_view, 10> G = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                            "0111001", "0000101", "0010001", "0001001", "0010111"};
const std::array<std::string_view, 10> R = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                            "1001110", "1010000", "1000100", "1001000", "1110100"};

const std::array<std::string_view, 10> Ean13Parity = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                      "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
const std::array<std::string_view, 10> UpcEParity0 = {"GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG", "GLGGLL",
                                                      "GLLGGL", "GLLLGG", "GLGLGL", "GLGLLG", "GLLGLG"};
const std::array<std::string_view, 4> AddOn2Parity = {"LL", "LG", "GL", "GG"};
const std::array<std::string_view, 10> AddOn5Parity = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                       "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

// Expects digits '0' to '9' and a parity at least as long as the digits. Any parity character
// other than 'L' selects G. Example: digit 5 under 'G' appends "0111001".
void AppendWithParity(std::string& out, std::string_view digits, std::string_view parity)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i] - '0';
        out += parity[i] == 'L' ? L[digit] : G[digit];
    }
}

void AppendRight(std::string& out, std::string_view digits)
{
    // The right half has no parity choice: each digit always uses its R pattern.
    for (char c : digits)
        out += R[c - '0'];
}

} // namespace kalvora::encoders::eanupc
