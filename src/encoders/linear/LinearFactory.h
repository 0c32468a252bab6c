#pragma once

#include "encoders/linear/TAnaBarkod.h"

#include <cstdint>
#include <memory>

namespace kalvora::encoders {

// The linear symbologies in the order of the barcode block's type list (0 .. 20).
enum class LinearSymbology : std::uint8_t {
    EAN13,
    EAN8,
    CODE128,
    CODE128A,
    CODE128B,
    CODE128C,
    CODE39,
    CODE39EXT,
    CODE93,
    CODE93EXT,
    CODABAR,
    STANDARD2OF5,
    CODE11,
    INTERLEAVED2OF5,
    UPC2Digits,
    UPC5Digits,
    UPCA,
    UPCE,
    ITF14,
    JAN8,
    JAN13
};
inline constexpr int LinearSymbologyCount = 21;

// A fresh encoder of the symbology with its own defaults; an ordinal outside the list gives
// Code 128 with automatic code sets.
std::unique_ptr<TAnaBarkod> CreateLinearEncoder(LinearSymbology symbology);

} // namespace kalvora::encoders
