#pragma once
// Test support for the pack's encoders: decode module grids with zxing-cpp and build the reference
// symbols of libzint. Header only, shared by the gs1, pdf417 and pack suites.
#define ZX_USE_UTF8
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>
#include <zint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvora::testsupport {

struct Decoded {
    std::string bytes;
    std::string symbologyIdentifier;
};

// Rows of '1'/'0' modules drawn at moduleWidth x rowHeight pixels with a quiet zone of `quiet` modules.
inline std::vector<uint8_t> renderRows(const std::vector<std::string>& rows, int moduleWidth, int rowHeight, int quiet,
                                       int& width, int& height)
{
    const int modules = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    width = (modules + 2 * quiet) * moduleWidth;
    height = static_cast<int>(rows.size()) * rowHeight + 2 * quiet * moduleWidth;
    std::vector<uint8_t> image(static_cast<size_t>(width * height), 255);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < modules; ++c) {
            if (rows[r][static_cast<size_t>(c)] != '1')
                continue;
            for (int y = 0; y < rowHeight; ++y)
                for (int x = 0; x < moduleWidth; ++x) {
                    const int px = (quiet + c) * moduleWidth + x;
                    const int py = quiet * moduleWidth + static_cast<int>(r) * rowHeight + y;
                    image[static_cast<size_t>(py * width + px)] = 0;
                }
        }
    return image;
}

inline std::optional<Decoded> decodeImage(const std::vector<uint8_t>& image, int width, int height,
                                          ZXing::BarcodeFormat format)
{
    for (bool pure : {false, true}) {
        ZXing::DecodeHints hints;
        hints.setFormats(format);
        hints.setTryHarder(true);
        hints.setIsPure(pure);
        const auto result = ZXing::ReadBarcode({image.data(), width, height, ZXing::ImageFormat::Lum}, hints);
        if (result.isValid()) {
            const auto& bytes = result.bytes();
            return Decoded{std::string(bytes.begin(), bytes.end()), result.symbologyIdentifier()};
        }
    }
    return std::nullopt;
}

// Module rows with each module `scale` pixels square (matrix symbols), quiet zone in modules.
inline std::optional<Decoded> decodeRows(const std::vector<std::string>& rows, ZXing::BarcodeFormat format,
                                         int moduleWidth, int rowHeight, int quiet)
{
    int width = 0, height = 0;
    const auto image = renderRows(rows, moduleWidth, rowHeight, quiet, width, height);
    return decodeImage(image, width, height, format);
}

struct ZintSymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, ZintSymbolDeleter>;

inline ZintSymbol makeZint(int symbology)
{
    ZintSymbol symbol(ZBarcode_Create());
    symbol->symbology = symbology;
    return symbol;
}

// Encodes with zint and returns its module rows, or an empty list with zint's error text in `error`.
inline std::vector<std::string> zintRows(zint_symbol* symbol, const std::string& data, std::string* error = nullptr)
{
    const int rc =
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR) {
        if (error)
            *error = symbol->errtxt;
        return {};
    }
    std::vector<std::string> rows;
    for (int r = 0; r < symbol->rows; ++r) {
        std::string row;
        for (int c = 0; c < symbol->width; ++c)
            row += ((symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1) ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

} // namespace kalvora::testsupport

#include "encoders/common/BitMatrix.h"

namespace kalvora::testsupport {

// A module matrix as rows of '1'/'0'.
inline std::vector<std::string> matrixRows(const kalvora::encoders::BitMatrix& m)
{
    std::vector<std::string> rows;
    for (int y = 0; y < m.height(); ++y) {
        std::string row;
        for (int x = 0; x < m.width(); ++x)
            row += m.get(x, y) ? '1' : '0';
        rows.push_back(row);
    }
    return rows;
}

inline std::optional<Decoded> decodeMatrix(const kalvora::encoders::BitMatrix& m, ZXing::BarcodeFormat format,
                                           int quiet = 4)
{
    return decodeRows(matrixRows(m), format, 4, 4, quiet);
}

} // namespace kalvora::testsupport
