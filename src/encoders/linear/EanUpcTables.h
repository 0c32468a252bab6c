#pragma once

#include <array>
#include <string>
#include <string_view>

// Digit patterns and parities of ISO/IEC 15420 (EAN/UPC and the add-ons).
namespace kalvora::encoders::eanupc {

// 7-module patterns per digit: L (odd parity, set A), G (even parity, set B), R (set C).
extern const std::array<std::string_view, 10> L;
extern const std::array<std::string_view, 10> G;
extern const std::array<std::string_view, 10> R;

// EAN-13 parities of digits 2 to 7 by the first digit.
extern const std::array<std::string_view, 10> Ean13Parity;
// UPC-E parities of the six data digits by the check digit, number system 0 (system 1 is the
// complement).
extern const std::array<std::string_view, 10> UpcEParity0;
// Add-on parities: 2 digits by value mod 4, 5 digits by the add-on check value.
extern const std::array<std::string_view, 4> AddOn2Parity;
extern const std::array<std::string_view, 10> AddOn5Parity;

// Appends each digit of `digits` in L or G as `parity` says ('L' or 'G' per digit).
void AppendWithParity(std::string& out, std::string_view digits, std::string_view parity);
// Appends each digit in R.
void AppendRight(std::string& out, std::string_view digits);

} // namespace kalvora::encoders::eanupc
