#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small rules shared by the numeric symbologies.
namespace kalvora::encoders {

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Every character a decimal digit (true for the empty string).
bool AllDigits(std::string_view text);

// Number of characters of a UTF-8 text (continuation bytes not counted), so that length rules
// count what the user typed.
std::size_t CharCount(std::string_view utf8);

// The modulo-10 check digit of GS1 numbers over the given data digits: weight 3 for the
// rightmost digit, then 1, 3, 1, ...
char Mod10CheckDigit(std::string_view digits);

// Pads kod on the right with zeros to `length`, cuts it there and replaces the last digit by
// the check digit of the others.
void PutCheckDigit(std::string& kod, std::size_t length);

} // namespace kalvora::encoders
