#pragma once

#include "encoders/linear/TAnaBarkod.h"

#include <ZXing/BarcodeFormat.h>

#include <string>

// Helpers of the linear encoder tests: run an encoder, decode a module string with zxing-cpp,
// and ask zint for its module string of the same data.
namespace kalvora::encoders::lineartest {

struct Encoded {
    bool ok = false;
    std::string pattern;
    std::string kod; // Kod after Encode
    std::string hata;
};

Encoded EncodeValue(TAnaBarkod& encoder, const std::string& kod);

// Elements (bar first, '1' wide) to modules with wide elements `wide` modules.
std::string ElementsToModules(const std::string& elements, int wide);

// Draws the modules at `pixelsPerModule` with a 12-module quiet zone on both sides and decodes
// them; returns the text read, or "<none>".
std::string Decode(const std::string& modules, int pixelsPerModule, ZXing::BarcodeFormat format);

// zint's module string (first row) for a symbology and data, or "<error N>".
std::string ZintModules(int symbology, const std::string& data, int option2 = 0);

// The modules with leading and trailing light modules cut off.
std::string Trimmed(const std::string& modules);

// The run-length sequence with every run longer than one module written as 'W', others 'N':
// compares symbols whose wide elements differ only in their width.
std::string NarrowWide(const std::string& modules);

} // namespace kalvora::encoders::lineartest
