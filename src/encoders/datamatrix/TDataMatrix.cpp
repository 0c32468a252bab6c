/*
 * Holds the text as bytes and rebuilds the symbol from scratch on each Generate: ecc200Encode,
 * then chooseSize with holds, truncation of a droppable unlatch, pads, check codewords and
 * placement. matrix_, data_ and chosenSize_ are reset first, so after a failed call they describe
 * no symbol. DrawSymbol calls Generate itself, so the setters take effect on the next draw.
 */
#include "encoders/datamatrix/TDataMatrix.h"

#include "encoders/common/DataMatrixSizes.h"
#include "encoders/common/Ecc200Codewords.h"
#include "encoders/common/Ecc200Symbol.h"
#include "encoders/common/Windows1254.h"

#include <algorithm>
#include <string_view>

namespace kalvora::encoders {
namespace {

bool holds(const DataMatrixSize& size, const Ecc200Codewords& encoded)
{
    const int count = int(encoded.codewords.size());
    // A size with N data codewords takes N + 1 codewords only when the last one is the unlatch
    // that may be left out.
    return count <= size.dataCodewords || (encoded.droppableUnlatch && count == size.dataCodewords + 1);
}

} // namespace

std::vector<std::uint8_t> TDataMatrix::initialValues()
{
    constexpr std::string_view text = "12deneme";
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

void TDataMatrix::SetData(std::u16string_view text)
{
    if (text.empty())
        return;
    // Length is counted in UTF-16 code units. A refused text also clears the stored bytes, and the
    // next accepted non-empty text clears refused_ again.
    refused_ = text.size() > kMaxCharacters;
    values_.clear();
    if (refused_)
        return;
    for (char16_t unit : text)
        values_.push_back(unit <= 0xFF ? std::uint8_t(unit) : unicodeToWindows1254(unit).value_or('?'));
}

// The size setting when it holds the codewords, else the first size in table order that does.
int TDataMatrix::chooseSize(const Ecc200Codewords& encoded) const
{
    const auto sizes = dataMatrixSizes();
    // size_ is -1 for automatic and can reach 126 from SetSize, hence the range test. A fixed size
    // that is too small falls back to the search instead of failing.
    if (size_ >= 0 && size_ < int(sizes.size()) && holds(sizes[size_], encoded))
        return size_;
    for (int i = 0; i < int(sizes.size()); ++i)
        if (holds(sizes[i], encoded))
            return i;
    return -1;
}

bool TDataMatrix::Generate()
{
    matrix_ = {};
    data_.clear();
    chosenSize_ = -1;
    if (refused_ || int(mode_) > int(enumMode::mdBase256))
        return false;
    const Ecc200Codewords encoded = ecc200Encode(values_, mode_);
    chosenSize_ = chooseSize(encoded);
    if (chosenSize_ < 0)
        return false;
    const DataMatrixSize& size = dataMatrixSizes()[chosenSize_];
    data_ = encoded.codewords;
    // holds lets the count exceed the capacity only by a droppable unlatch, so this cut never
    // removes a data codeword.
    data_.resize(std::min<std::size_t>(data_.size(), size.dataCodewords)); // the dropped unlatch
    appendEcc200Pads(data_, size.dataCodewords);
    matrix_ = ecc200Matrix(size, ecc200AddCheckCodewords(size, data_));
    return true;
}

void TDataMatrix::DrawSymbol(ModuleSink& sink, double side)
{
    if (!Generate())
        return;
    // Modules stay square and the longer side sets their size. A matrix 36 wide and 12 high drawn
    // with side 72 gets modules of 2 and spans 72 by 24.
    const double v = side / std::max(matrix_.width(), matrix_.height());
    for (int y = 0; y < matrix_.height(); ++y)
        for (int x = 0; x < matrix_.width(); ++x)
            if (matrix_.get(x, y))
                sink.fillModule(x * v, y * v, v);
}

} // namespace kalvora::encoders
