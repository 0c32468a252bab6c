#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvora {

// What libzint is asked to encode.
struct ZintRequest {
    int symbology = 0;      // a BARCODE_ value of zint.h
    std::string data;       // UTF-8
    bool checkDigit = true; // add the optional check digit where the symbology has one
    bool gs1 = false;       // the data are a GS1 element string, "(AI)value" or "[AI]value"
};

// The encoded symbol as plain modules, or why it could not be encoded.
struct ZintModules {
    int rows = 0;
    int width = 0;                  // modules a row
    std::vector<std::uint8_t> dark; // rows x width, 1 for a dark module
    std::vector<float> rowHeights;  // relative heights; all 0 when the rows share the height
    bool squareModules = false;     // matrix symbols: rows as high as a module is wide
    std::string text;               // human-readable text, UTF-8
    std::string error;              // set when nothing could be encoded
    bool isDark(int row, int col) const { return dark[std::size_t(row * width + col)] != 0; }
};

ZintModules encodeWithZint(const ZintRequest& request);

} // namespace kalvora
