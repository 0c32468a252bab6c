#pragma once
// Where the bars of a PDF417 symbol go in the control's area, in printer dots, without quiet zone.
#include "encoders/packresult/PackError.h"
#include "encoders/packresult/PixelRect.h"

#include <string>
#include <vector>

namespace kalvora::encoders::pdf417 {

struct Pdf417DrawOptions {
    bool security = true;      // boSecurity: every module k = Trunc(width / modules) pixels wide
    bool paintIfSmall = false; // boPaintIfSmall
};

struct Pdf417Drawing {
    std::vector<pack::PixelRect> bars; // dark modules, runs of a row merged
    pack::PackError error;
};

Pdf417Drawing layoutPdf417(const std::vector<std::string>& rows, int width, int height,
                           const Pdf417DrawOptions& options);

} // namespace kalvora::encoders::pdf417
