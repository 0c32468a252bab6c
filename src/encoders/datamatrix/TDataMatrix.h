#pragma once

#include "encoders/common/BitMatrix.h"
#include "encoders/common/ModuleSink.h"
#include "encoders/datamatrix/Ecc200Encodation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kalvora::encoders {

// The designer's Data Matrix (ECC 200) encoder. Made per paint: SetData, SetMode, SetSize,
// SetCellSize, DrawSymbol, discard. Qt-free: brush and pen live in the drawing layer.
class TDataMatrix {
public:
    static constexpr std::size_t kMaxCharacters = 3000;

    // Keeps the text as UTF-16 code units; an empty text keeps the earlier one (initially
    // "12deneme"); a text longer than kMaxCharacters is refused and nothing is drawn until
    // other data arrive. Code units above U+00FF become their Windows-1254 byte (Turkish
    // letters), else '?'.
    void SetData(std::u16string_view text);
    void SetMode(enumMode mode) { mode_ = mode; }
    // Size from the block's byte b: (b and 127) - 1, so 0 is automatic and 1-30 the sizes of
    // dataMatrixSizes(); an index past the table counts as automatic.
    void SetSize(std::uint8_t b) { size_ = (b & 127) - 1; }
    void SetCellSize(float size) { cellSize_ = size; }
    float cellSize() const { return cellSize_; }

    // Encodes, picks the size, pads, adds the check codewords and places them; false (and no
    // symbol) when not even 144 x 144 holds the data.
    bool Generate();
    const BitMatrix& matrix() const { return matrix_; }
    // Index into dataMatrixSizes() of the last symbol, -1 for none.
    int chosenSize() const { return chosenSize_; }
    // Data codewords of the last symbol, pads included.
    const std::vector<int>& dataCodewords() const { return data_; }
    // The data as values 0-255.
    const std::vector<std::uint8_t>& values() const { return values_; }

    // Generates and sends the dark modules from (0, 0) in the standard orientation with module
    // side S / max(rows, columns). Sends nothing when Generate fails.
    void DrawSymbol(ModuleSink& sink, double side);

private:
    static std::vector<std::uint8_t> initialValues();
    int chooseSize(const Ecc200Codewords& encoded) const;

    std::vector<std::uint8_t> values_ = initialValues();
    bool refused_ = false;
    enumMode mode_ = enumMode::mdBase256;
    int size_ = -1;
    float cellSize_ = 0;
    BitMatrix matrix_;
    std::vector<int> data_;
    int chosenSize_ = -1;
};

} // namespace kalvora::encoders
