#pragma once
// The PDF417 encoder of the barcode control: standard, truncated and MicroPDF417 symbols from the
// content's UTF-8 bytes.
#include "encoders/pdf417/Pdf417Settings.h"

#include <string_view>

namespace kalvora::encoders::pdf417 {

Pdf417Symbol encodePdf417(std::string_view utf8, const Pdf417Params& params);

} // namespace kalvora::encoders::pdf417
