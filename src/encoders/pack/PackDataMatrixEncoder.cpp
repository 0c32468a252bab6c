#include "encoders/pack/PackDataMatrixEncoder.h"

#include "encoders/common/DataMatrixSizes.h"
#include "encoders/common/Ecc200Codewords.h"
#include "encoders/common/Ecc200Symbol.h"
#include "encoders/gs1/Gs1Conversion.h"
#include "encoders/pack/DmEncodation.h"
#include "encoders/packresult/PackMessages.h"

namespace kalvora::encoders::pack {
namespace {

// No encodation packs more than two characters into a codeword (ASCII digit pairs), and 144 x 144
// holds 1558 data codewords: longer data never fit, and are refused before the look-ahead runs.
constexpr std::size_t kMaxDataLength = 2 * 1558;
constexpr std::size_t kLargest = 23; // 144 x 144 in dataMatrixSizes()

DataMatrixSymbol failed(PackError error)
{
    DataMatrixSymbol symbol;
    symbol.error = std::move(error);
    return symbol;
}

// The reason given when the data outgrow the fixed size, or the largest one: that size's data
// capacity, as the QR encoder reports a fixed version that is too small.
DataMatrixSymbol tooLong(int dataCodewords)
{
    return failed(makeError(PackErrorCode::erOutOfMaxCapacity, messages::codewordCapacityOvercome(dataCodewords)));
}

DataMatrixSymbol build(int index, std::vector<int> codewords)
{
    const DataMatrixSize& size = dataMatrixSizes()[static_cast<std::size_t>(index)];
    DataMatrixSymbol symbol;
    symbol.version = index + 1;
    symbol.dataCodewords = codewords;
    appendEcc200Pads(codewords, size.dataCodewords);
    symbol.modules = ecc200Matrix(size, ecc200AddCheckCodewords(size, codewords));
    return symbol;
}

} // namespace

DataMatrixSymbol encodePackDataMatrix(std::string_view content, const DataMatrixParams& params)
{
    gs1::Gs1Conversion converted = gs1::convertGs1(content, params.fnc1Type, params.fnc1InputType);
    if (converted.error.failed())
        return failed(std::move(converted.error));
    const auto sizes = dataMatrixSizes();
    if (converted.text.size() > kMaxDataLength)
        return tooLong(sizes[kLargest].dataCodewords);
    const dm::Body body = dm::encodeBody(converted.text, params.encoding, gs1::isFirstPosition(params.fnc1Type));
    const int count = static_cast<int>(sizes.size());
    const bool fixed = params.version >= 1 && params.version <= count;
    const int first = fixed ? params.version - 1 : 0;
    const int last = fixed ? params.version - 1 : count - 1;
    for (int i = first; i <= last; ++i) {
        if (static_cast<int>(body.codewords.size()) > sizes[static_cast<std::size_t>(i)].dataCodewords)
            continue;
        if (auto codewords = dm::finishBody(body, sizes[static_cast<std::size_t>(i)].dataCodewords))
            return build(i, std::move(*codewords));
    }
    return tooLong(sizes[fixed ? static_cast<std::size_t>(last) : kLargest].dataCodewords);
}

} // namespace kalvora::encoders::pack
