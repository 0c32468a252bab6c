#pragma once
// Decodes a module matrix with zxing-cpp: the matrix is rendered at a few pixels a module with
// a quiet zone, then read as a pure symbol (pure = false: searched for, in any orientation). Gives the decoded bytes, or nothing when unreadable.

#include "encoders/common/BitMatrix.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvora::testing {

inline std::optional<std::string> zxingDecode(const encoders::BitMatrix& m, ZXing::BarcodeFormat format, int quiet = 4,
                                              int scale = 3, bool pure = true)
{
    const int w = (m.width() + 2 * quiet) * scale, h = (m.height() + 2 * quiet) * scale;
    std::vector<std::uint8_t> pixels(std::size_t(w) * h, 255);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.get(x, y))
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        pixels[std::size_t((y + quiet) * scale + dy) * w + (x + quiet) * scale + dx] = 0;
    ZXing::DecodeHints hints;
    hints.setFormats(format).setIsPure(pure);
    const ZXing::Result r = ZXing::ReadBarcode({pixels.data(), w, h, ZXing::ImageFormat::Lum}, hints);
    if (!r.isValid())
        return std::nullopt;
    return std::string(r.bytes().begin(), r.bytes().end());
}

} // namespace kalvora::testing
