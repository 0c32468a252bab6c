#pragma once
// The module rows of standard and truncated PDF417 (ISO/IEC 15438, 5.3) and of MicroPDF417
// (ISO/IEC 24728, 5.3).
#include "encoders/pdf417/MicroPdf417Tables.h"

#include <string>
#include <vector>

namespace kalvora::encoders::pdf417 {

// The codewords hold rows x cols values in row order.
std::vector<std::string> pdf417Rows(const std::vector<int>& codewords, int rows, int cols, int level, bool truncated);

std::vector<std::string> microPdf417Rows(const std::vector<int>& codewords, const MicroPdf417Size& size);

// Appends the low `width` bits of the value, most significant first, as '1' and '0'.
void appendModules(std::string& row, std::uint32_t value, int width);

} // namespace kalvora::encoders::pdf417
