#pragma once
// Settings and result of the PDF417 encoder (standard, truncated and MicroPDF417).
#include "encoders/packresult/PackError.h"

#include <string>
#include <vector>

namespace kalvora::encoders::pdf417 {

enum class Pdf417Mode { psPDF417Alphanumeric, psPDF417Binary, psPDF417BinaryHex, psPDF417Numeric, psPDF417AutoCode };
enum class Pdf417Kind { pkStandard, pkTruncated, pkMicro };

inline constexpr int kAutomaticLevel = -1; // psPDF417AutoEC; 0-8 are psPDF417Error0 to psPDF417Error8

struct Pdf417Params {
    Pdf417Mode mode = Pdf417Mode::psPDF417Alphanumeric;
    int securityLevel = kAutomaticLevel;
    int rows = 0; // 0 or less: automatic
    int cols = 0; // data columns; 0 or less: automatic
    Pdf417Kind kind = Pdf417Kind::pkStandard;
};

struct Pdf417Symbol {
    std::vector<std::string> rows; // one string of '1' (bar) and '0' (space) per symbol row
    int usedRows = 0;
    int usedCols = 0;
    int usedEcl = 0;            // 0 for MicroPDF417
    std::vector<int> codewords; // the whole codeword sequence: data, pads, error correction
    pack::PackError error;
};

} // namespace kalvora::encoders::pdf417
