#pragma once

#include <QString>

#include <span>

namespace kalvora::app {

// A paper of the page setup's list: its name, its size in millimetres and in inches (single
// precision, the inches being the millimetres / 25.4 to three decimals) and the printer paper
// code kept with it.
struct PaperSize {
    const char16_t* name;
    float widthMm;
    float heightMm;
    float widthIn;
    float heightIn;
    int code;
};

// The 27 papers in the list's order, "A4" first and "Özel" last.
std::span<const PaperSize> paperSizes();

} // namespace kalvora::app
