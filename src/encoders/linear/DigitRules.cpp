/*
 * Digit tests, a UTF-8 character count and the GS1 modulo-10 check digit that the retail and ITF
 * encoders use to check and complete their values.
 */
#include "encoders/linear/DigitRules.h"

namespace kalvora::encoders {

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

std::size_t CharCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

char Mod10CheckDigit(std::string_view digits)
{
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = 4 - weight;
    }
    // Example: for "12" the sum is 2×3 + 1×1 = 7 and the digit is '3'; the outer % 10 turns a sum
    // that is a multiple of ten into '0'.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

void PutCheckDigit(std::string& kod, std::size_t length)
{
    kod.resize(length, '0');
    kod[length - 1] = Mod10CheckDigit(std::string_view(kod).substr(0, length - 1));
}

} // namespace kalvora::encoders
